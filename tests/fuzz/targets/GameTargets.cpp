#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "engine/io/KeyValueStore.h"
#include "platform/progress/UserManager.h"
#include "platform/service/RecordReaders.h"
#include "platform/service/ReplyHandler.h"
#include "platform/util/JSONConverter.h"
#include "tests/fuzz/targets/Sandbox.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"
#include "tools/board_sim/play/Bot.h"

namespace fuzz {
namespace {

/// Plays by moves, far enough for a dig field to move up and a flower to ripen. Whoever writes a level can make one
/// that never rests, so the opening and each move are given a bound.
void playSomeMoves(const LevelConfig& config)
{
    constexpr int kMoves = 30;
    constexpr int kOpeningFrames = 1200; // a dig field's opening scroll takes 0.3 s a row
    constexpr int kMoveFrames = 600;
    seedGame(1);
    HeadlessGame game(config);
    if (!game.open(kOpeningFrames))
        return;
    GameBoardLogic& board = game.board();
    Bot bot(Bot::Style::Random, 1);
    for (int move = 0; move < kMoves && !game.isOver(); ++move) {
        const std::optional<Swap> swap = bot.choose(board);
        if (!swap || !board.trySwapItem(swap->from, swap->to) || !game.runToRest(kMoveFrames))
            return;
    }
}

} // namespace

bool levels(Input input)
{
    LevelMapManager& manager = *LevelMapManager::getInstance() = {};
    manager.initialize(std::string(input));
    if (manager.getLevels().empty())
        return false;
    const auto& [level, meta] = *manager.getLevels().begin();
    playSomeMoves(*LevelConfig::create(level, meta));
    return true;
}

/// Read as the reply to every kind of request.
bool serverReply(Input input)
{
    using namespace cc::RecordReaders;
    bool succeeded = false;
    const auto handle = cc::replyHandler(
        {.group = cc::ReplyRules::Group::Player, .outcomeLog = "reply", .logsData = true},
        std::function([&](bool success, const std::string&, size_t) { succeeded = success; }), [](cc::ReplyJson data) {
            return replies(data).size() + announcements(data).size() + lamps(data).size() + emails(data).size() +
                   events(data).size() + levelActivities(data).size() + leaderBoard(data).size() +
                   savedData(data).size() + rankIncentives(data).size() + rewardTable(data).size() +
                   challengers(data).size() + giftCodeGoods(data).size();
        });
    handle({.status = cc::kHttpOk, .body = std::string(input)});
    return succeeded;
}

bool jsonConverter(Input input)
{
    const JSONConverter& converter = *JSONConverter::sharedConverter();
    const engine::Dictionary* dictionary = converter.dictionaryFrom(std::string(input).c_str());
    return dictionary && !converter.strFrom(dictionary).empty();
}

/// The text stands for every saved value.
bool savedText(Input input)
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const char* key : {"UserDefault_Score", "UserDefault_TeachVec", "UserDefault_TopLevelId", "UserDefault_Music",
                            "UserDefault_dateOfFirstPlay"})
        store.setString(key, std::string(input));
    store.getDouble("UserDefault_Score");
    UserManager user;
    user.load();
    user.save();
    return !user.scores.empty();
}

} // namespace fuzz
