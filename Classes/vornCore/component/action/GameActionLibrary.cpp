/*
 * Builds engine actions from the parsed trees with creators looked up by type number, children
 * before their parent. The first use of a game action stores the result as a prototype, and
 * callers get clones. Creators should be registered before that, since a stored prototype is
 * rebuilt only after another file has been loaded.
 */
#include "vornCore/component/action/GameActionLibrary.h"

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "vornCore/component/data/InputStream.h"

namespace cc {

bool GameActionLibrary::initWithFile(const std::string& path)
{
    const bool loaded = loadFile(path, _file, [](InputStream& in) {
        // Reading appends, so it starts from an empty file; otherwise the new actions would follow
        // the old ones and their ids would shift.
        ActionFile file;
        file.read(in);
        return file;
    });
    if (loaded)
        _prototypes.clear(); // built from the actions that the file has replaced
    return loaded;
}

engine::Action* GameActionLibrary::createGameActionBy(const ActionData& node) const
{
    // Children that give null are left out, so positions can move: if the second of three fails,
    // the third arrives at index 1.
    ActionList children;
    for (const ActionData& child : node.children)
        if (Action* built = createGameActionBy(child))
            children.push_back(built);
    const Creator& creator = orEmpty(valueAt(_creators, node.type));
    return creator ? creator(node, children) : nullptr;
}

engine::Action* GameActionLibrary::getGameActionBy(int id)
{
    if (!_prototypes.contains(id)) {
        // A failure is not stored, so the next request tries to build it again.
        Action* built = hasGameAction(id) ? createGameActionBy(_file.gameActions[id].action) : nullptr;
        if (!built)
            return nullptr;
        _prototypes[id] = built;
    }
    return _prototypes[id]->clone();
}

engine::Action* GameActionLibrary::getGameActionBy(GameActionID id)
{
    // Only logged; the call goes on with -1 like any other id.
    if (id == GameActionID::Invalid)
        engine::log("InvalidValue Used");
    return getGameActionBy(int(id));
}

bool GameActionLibrary::setInitDataTo(engine::Node* node, int id) const
{
    const ControlActionData* data = elementAt(_file.gameActions, id);
    if (!node || !data || !data->hasInit)
        return false;
    // The position is an offset, whereas the values below overwrite. With an offset of 10, a node
    // at 5 goes to 15, and to 25 if this runs again.
    node->setPosition(node->getPosition() + data->position);
    node->setColor(data->color.rgb());
    node->setOpacity(data->color.a);
    node->setScale(data->scale.x, data->scale.y);
    node->setRotation3D(data->rotation);
    return true;
}

void GameActionLibrary::runActionByNodeBy(engine::Node* node, int id, const Wrapper& wrapper, int tag)
{
    if (!node || !hasGameAction(id))
        return;
    setInitDataTo(node, id);
    Action* action = getGameActionBy(id);
    if (wrapper)
        action = wrapper(action);
    // The tag goes on what the wrapper returned, the outermost action; a negative one leaves the
    // action's tag alone.
    if (action && tag >= 0)
        action->setTag(tag);
    node->runAction(action);
}

} // namespace cc
