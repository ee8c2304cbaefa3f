/*
 * Passes analytics records to static methods of the Java analytics class. Simple records go
 * through forward with their arguments as they are. Level results go through forwardSummary, which
 * collects named values in a dictionary, turns it into JSON text and forwards that as a single
 * argument. The end of a level and quitting it share one builder and differ only in the Java
 * method called. Nothing is kept between calls.
 */
#include "platform/reports/FirebaseAnalyticsHelper.h"

#include "engine/java/Java.h"
#include "platform/java/JavaClasses.h"
#include "platform/util/JSONConverter.h"

namespace {

// The argument types decide the JNI signature, so pass what the Java method declares: const char*
// for a string, int for an int. A null text is handed on as it is; only the summaries replace it.
void forward(const char* method, auto... arguments)
{
    engine::java::call(JavaClasses::kAnalytics, method, arguments...);
}

// One named value of a summary. The argument's type picks the constructor, so numbers and texts
// can stand side by side in one braced list. The name is kept as a bare pointer and must outlive
// the Member; the callers here pass literals.
struct Member {
    Member(const char* name, int number) : name(name), value(engine::Integer::create(number)) {}
    // A null text becomes the empty one, so its key still gets a value.
    Member(const char* name, const char* text) : name(name), value(engine::String::create(text ? text : "")) {}

    const char* name;
    engine::Ref* value;
};

// However many members there are, Java receives one argument, so adding a member leaves the JNI
// signature unchanged.
void forwardSummary(const char* method, std::initializer_list<Member> members)
{
    engine::Dictionary* summary = engine::Dictionary::create();
    for (const Member& member : members)
        summary->set(member.name, member.value);
    forward(method, JSONConverter::sharedConverter()->strFrom(summary));
}

} // namespace

void FirebaseAnalyticsHelper::logEvent(const char* category, const char* action, const char* label)
{
    forward("logEvent", category, action, label);
}

void FirebaseAnalyticsHelper::setCurrentScene(const char* name)
{
    forward("setCurrentScene", name);
}

void FirebaseAnalyticsHelper::setCurrentDialog(const char* name)
{
    forward("setCurrentDialog", name);
}

void FirebaseAnalyticsHelper::clickButton(const char* name)
{
    forward("clickButton", name);
}

void FirebaseAnalyticsHelper::spendCoin(const char* item, int coins, const char* place)
{
    // The Java name has a "log" in front that the C++ one lacks, and the same goes for earnCoin.
    forward("logSpendCoin", item, coins, place);
}

void FirebaseAnalyticsHelper::earnCoin(const char* item, int coins, const char* place)
{
    forward("logEarnCoin", item, coins, place);
}

void FirebaseAnalyticsHelper::logLevelStart(int level)
{
    forward("logLevelStart", level);
}

void FirebaseAnalyticsHelper::logLevelUp(int levelId, int timeMillis, int score, int addMove, int remainMove,
                                         int useMove, const char* startBooster, const char* levelBooster,
                                         const char* generateElems, const char* activeElems)
{
    // The quoted keys go into the JSON, so renaming a C++ parameter changes nothing for the
    // reader, while renaming a key does. Unlike the end and quit summary, this one carries the
    // remaining and used moves and has no remainTargets.
    forwardSummary("logLevelUp", {{"levelId", levelId},
                                  {"timeMillis", timeMillis},
                                  {"score", score},
                                  {"addMove", addMove},
                                  {"remainMove", remainMove},
                                  {"useMove", useMove},
                                  {"startBooster", startBooster},
                                  {"levelBooster", levelBooster},
                                  {"generateElems", generateElems},
                                  {"activeElems", activeElems}});
}

void FirebaseAnalyticsHelper::logLevelEnd(int levelId, int timeMillis, int score, int addMove,
                                          const char* remainTargets, const char* startBooster, const char* levelBooster,
                                          const char* generateElems, const char* activeElems)
{
    logLevelEndAndQuit(false, levelId, timeMillis, score, addMove, remainTargets, startBooster, levelBooster,
                       generateElems, activeElems);
}

void FirebaseAnalyticsHelper::logLevelQuit(int levelId, int timeMillis, int score, int addMove,
                                           const char* remainTargets, const char* startBooster,
                                           const char* levelBooster, const char* generateElems, const char* activeElems)
{
    logLevelEndAndQuit(true, levelId, timeMillis, score, addMove, remainTargets, startBooster, levelBooster,
                       generateElems, activeElems);
}

void FirebaseAnalyticsHelper::logLevelEndAndQuit(int quit, int levelId, int timeMillis, int score, int addMove,
                                                 const char* remainTargets, const char* startBooster,
                                                 const char* levelBooster, const char* generateElems,
                                                 const char* activeElems)
{
    // The false and true of the two callers arrive as 0 and 1, and any nonzero value selects
    // "logLevelQuit". Both Java methods therefore get the same nine keys.
    forwardSummary(quit ? "logLevelQuit" : "logLevelEnd", {{"levelId", levelId},
                                                           {"timeMillis", timeMillis},
                                                           {"score", score},
                                                           {"addMove", addMove},
                                                           {"remainTargets", remainTargets},
                                                           {"startBooster", startBooster},
                                                           {"levelBooster", levelBooster},
                                                           {"generateElems", generateElems},
                                                           {"activeElems", activeElems}});
}
