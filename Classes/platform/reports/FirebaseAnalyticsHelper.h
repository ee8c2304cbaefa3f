/*
 * Offers analytics calls that need no instance and keep no state. Short records reach Java as
 * separate arguments, level results as JSON text. Ending a level and quitting it are two entries
 * to one shared call, which a flag directs to the right Java method.
 */
#pragma once

/// Forwards analytics records to the analytics helper class of the Java part; without that class, does nothing.
class FirebaseAnalyticsHelper {
public:
    // Here and in the other short records the pointers are handed on without a null check, unlike
    // the texts of the level summaries.
    static void logEvent(const char* category, const char* action, const char* label);
    static void setCurrentScene(const char* name);
    static void setCurrentDialog(const char* name);
    static void clickButton(const char* name);
    // The amount is forwarded as given; the method called, not a sign, tells spending from
    // earning.
    static void spendCoin(const char* item, int coins, const char* place);
    static void earnCoin(const char* item, int coins, const char* place);

    static void logLevelStart(int level);
    // Each of these sends its arguments as one JSON object.
    static void logLevelUp(int levelId, int timeMillis, int score, int addMove, int remainMove, int useMove,
                           const char* startBooster, const char* levelBooster, const char* generateElems,
                           const char* activeElems);
    static void logLevelEnd(int levelId, int timeMillis, int score, int addMove, const char* remainTargets,
                            const char* startBooster, const char* levelBooster, const char* generateElems,
                            const char* activeElems);
    static void logLevelQuit(int levelId, int timeMillis, int score, int addMove, const char* remainTargets,
                             const char* startBooster, const char* levelBooster, const char* generateElems,
                             const char* activeElems);
    // A quit of 0 records an end, any other value a quit.
    static void logLevelEndAndQuit(int quit, int levelId, int timeMillis, int score, int addMove,
                                   const char* remainTargets, const char* startBooster, const char* levelBooster,
                                   const char* generateElems, const char* activeElems);
};
