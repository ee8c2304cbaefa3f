#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

class InputStream;

/// Translates the texts of the layouts. The first language is the one they were written in: while it is current, or
/// while no language index is loaded, every lookup gives back its argument. The game loads no index and changes no
/// language, so the texts stay as written for the process.
class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    /// Each type has keys and texts of its own. Controls look their texts up as `UI`.
    enum class InterpretDataType : int32_t { GameData, UI, Script, Code };

    /// Loads the language index and makes its first language current. A load that fails changes nothing.
    bool initWithFile(const std::string& path);
    /// Replaces the texts with those of "i18n/<tag>/data.bin".
    bool initAnotherLanguageDataWithTag(const std::string& tag);
    /// Switches to a listed language and calls the change callbacks; does nothing when its texts cannot be loaded.
    bool changeLanguageByTag(const std::string& tag);

    void addChangeCallback(std::function<void()> callback) { _callbacks.push_back(std::move(callback)); }
    /// One for each owner, who removes it before going away. These run after the callbacks without an owner.
    void addChangeCallback(void* owner, std::function<void(void*)> callback);
    void removeChangeCallback(void* owner);

    std::string getString(const std::string& key, InterpretDataType type, bool searchOtherTypes) const;
    /// The text in whichever language was loaded last, even while the first language is current.
    std::string getStringBySaveMoment(const std::string& key, InterpretDataType type, bool searchOtherTypes) const;
    /// Whether any type has a loaded text for the key.
    bool isStringExists(const std::string& key) const;

    /// The file to use for a font or picture: the entry of the current language's font list that has the same file
    /// name as `fontName`, or as the name that the index maps `fontName` to; otherwise `fontName` itself.
    std::string getCurrentLanguageFontPath(const std::string& fontName) const;

    /// Empty until an index is loaded.
    const std::string& getCurrentLanguageTag() const;
    int getCurrentLanguageIndex() const { return _currentIndex; }
    const std::vector<std::string>& getExistLanguageTag() const { return _index.indexTag; }

private:
    static constexpr int kTypeCount = 4;
    using Texts = std::array<std::unordered_map<int32_t, std::string>, kTypeCount>;

    struct Index {
        std::unordered_map<std::string, std::string> fontNames;
        std::unordered_map<std::string, std::vector<std::string>> fontLists;
        std::vector<std::string> indexTag; ///< Each language's tag, by its index.
        std::array<std::unordered_map<std::string, int32_t>, kTypeCount> keyIds;
    };

    struct OwnedCallback {
        void* owner;
        std::function<void(void*)> callback;
    };

    static Index readIndex(InputStream& in);
    static Texts readTexts(InputStream& in);
    /// -1 for a tag that is not listed.
    int tagIndex(const std::string& tag) const;
    const std::string* findText(const std::string& key, int type) const;
    const std::string* findTextOfAnyType(const std::string& key) const;
    void notifyChange();

    Index _index;
    Texts _texts;
    int _currentIndex = 0;
    std::vector<std::function<void()>> _callbacks;
    std::vector<OwnedCallback> _ownedCallbacks;
};

} // namespace cc
