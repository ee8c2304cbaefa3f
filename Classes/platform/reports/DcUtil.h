#pragma once

#include <string>

/// Reports level events over HTTP, and forgets them: no reply is read and nothing is tried again.
class DcUtil {
public:
    /// The report server's address with its path. While it is empty, which is the default, nothing is sent. The host
    /// sets it; the game never changes it.
    static inline std::string dotUrl;
    // Asked of the client SDK for as long as they are empty.
    static inline std::string appid;
    static inline std::string uid;
    static inline std::string version;
    /// Empties the three ids, to be asked again. Each game's launch calls it: a game that follows another in the
    /// process may have another player, or another Java part. `dotUrl` is the host's, and stays.
    static void forgetIds();

    /// Sets `dotUrl` from "http://host[:port]"; the empty text turns reports off.
    static void setServer(std::string address);

    static void startLevel(int level);
    // These need an app id and a user id.
    static void finishLevel(int level);
    static void failLevel(int level);
    static void statsLevelPopCount(int level, const std::string& popName, int popNum);

    static void send(const std::string& url, const std::string& body);

private:
    enum class Ids { Optional, Required };
    static void report(const char* event, Ids ids, int level, const std::string& fields);
};
