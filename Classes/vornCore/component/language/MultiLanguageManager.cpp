/*
 * Looks texts up in two steps: the index maps a key to a number within its type, and the loaded
 * texts map that number to a string. Index and texts come from separate files, so a change of
 * language leaves the index tables alone. The index has to be loaded first, since a tag it does
 * not list is refused. The current language's position decides whether getString translates at
 * all, and callbacks run after it is set.
 */
#include "vornCore/component/language/MultiLanguageManager.h"

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

/// The first entry of a key wins.
template <class Map, class ReadKey, class ReadValue>
void readMap(InputStream& in, int64_t count, Map& map, ReadKey readKey, ReadValue readValue)
{
    for (size_t left = in.checkCount(count); left > 0 && !in.failed(); --left) {
        // The key is read in a statement of its own, as the order of two reads among one call's
        // arguments is not fixed. The value is read for a repeated key too, which keeps the stream
        // in step.
        auto key = std::invoke(readKey, in);
        map.try_emplace(std::move(key), std::invoke(readValue, in));
    }
}

std::vector<std::string> readStrings(InputStream& in)
{
    return in.readList(&InputStream::ReadStringUTF8);
}

std::string_view fileNameOf(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

MultiLanguageManager::Index MultiLanguageManager::readIndex(InputStream& in)
{
    Index index;
    readMap(in, in.ReadJInt16(), index.fontNames, &InputStream::ReadStringUTF8, &InputStream::ReadStringUTF8);
    readMap(in, in.ReadJInt16(), index.fontLists, &InputStream::ReadStringUTF8, readStrings);
    const auto languageCount = std::max<size_t>(in.readCount(), 1); // the first tag is stored whatever the count says
    index.indexTag = in.readList(languageCount, &InputStream::ReadStringUTF8);
    for (auto& keyIds : index.keyIds)
        readMap(in, in.ReadJInt32(), keyIds, &InputStream::ReadStringUTF8, &InputStream::ReadJInt32);
    return index;
}

MultiLanguageManager::Texts MultiLanguageManager::readTexts(InputStream& in)
{
    Texts texts;
    for (auto& ofType : texts)
        readMap(in, in.ReadJInt32(), ofType, &InputStream::ReadJInt32, &InputStream::ReadStringUTF8);
    return texts;
}

bool MultiLanguageManager::initWithFile(const std::string& path)
{
    if (!loadFile(path, _index, readIndex))
        return false;
    // Texts loaded earlier stay, and the change callbacks are not called here.
    _currentIndex = 0;
    return true;
}

bool MultiLanguageManager::initAnotherLanguageDataWithTag(const std::string& tag)
{
    return tagIndex(tag) >= 0 && loadFile("i18n/" + tag + "/data.bin", _texts, readTexts);
}

bool MultiLanguageManager::changeLanguageByTag(const std::string& tag)
{
    // An unlisted tag gives -1, which goes on to the load and is refused there.
    const int index = tagIndex(tag);
    // The first language needs no texts: its keys are its texts.
    if (index != 0 && !initAnotherLanguageDataWithTag(tag))
        return false;
    _currentIndex = index;
    notifyChange();
    return true;
}

void MultiLanguageManager::addChangeCallback(void* owner, std::function<void(void*)> callback)
{
    // A replaced callback moves to the end of the calling order.
    removeChangeCallback(owner);
    _ownedCallbacks.push_back({owner, std::move(callback)});
}

void MultiLanguageManager::removeChangeCallback(void* owner)
{
    std::erase_if(_ownedCallbacks, [owner](const OwnedCallback& entry) { return entry.owner == owner; });
}

void MultiLanguageManager::notifyChange()
{
    // Over copies: a callback may add or remove others.
    for (const auto& callback : std::vector(_callbacks))
        if (callback)
            callback();
    // An owner removed by an earlier callback may be gone, so it is looked up again before its
    // call. One added meanwhile waits for the next change.
    for (const auto& [owner, callback] : std::vector(_ownedCallbacks))
        if (callback && std::ranges::count(_ownedCallbacks, owner, &OwnedCallback::owner) > 0)
            callback(owner);
}

std::string MultiLanguageManager::getString(const std::string& key, InterpretDataType type, bool searchOtherTypes) const
{
    return _currentIndex == 0 ? key : getStringBySaveMoment(key, type, searchOtherTypes);
}

std::string MultiLanguageManager::getStringBySaveMoment(const std::string& key, InterpretDataType type,
                                                        bool searchOtherTypes) const
{
    const std::string* text = findText(key, int(type));
    if (!text && searchOtherTypes)
        text = findTextOfAnyType(key);
    return text ? *text : key;
}

bool MultiLanguageManager::isStringExists(const std::string& key) const
{
    return findTextOfAnyType(key) != nullptr;
}

std::string MultiLanguageManager::getCurrentLanguageFontPath(const std::string& fontName) const
{
    const std::string* alias = valueAt(_index.fontNames, fontName);
    // The view points into the index or the argument, which both outlive the loop. A request for
    // fonts/main.ttf is met by an entry i18n/fr/main.ttf.
    const std::string_view wanted = fileNameOf(alias ? *alias : fontName);
    for (const std::string& path : orEmpty(valueAt(_index.fontLists, getCurrentLanguageTag())))
        if (fileNameOf(path) == wanted)
            return path;
    return fontName;
}

const std::string& MultiLanguageManager::getCurrentLanguageTag() const
{
    return orEmpty(elementAt(_index.indexTag, _currentIndex));
}

int MultiLanguageManager::tagIndex(const std::string& tag) const
{
    const auto found = std::ranges::find(_index.indexTag, tag);
    return found == _index.indexTag.end() ? -1 : int(found - _index.indexTag.begin());
}

const std::string* MultiLanguageManager::findText(const std::string& key, int type) const
{
    const int32_t* id = valueAt(orEmpty(elementAt(_index.keyIds, type)), key);
    // A type out of range finds no id, so the texts are indexed only with a valid type.
    return id ? valueAt(_texts[type], *id) : nullptr;
}

const std::string* MultiLanguageManager::findTextOfAnyType(const std::string& key) const
{
    // When several types have a text for the key, the lowest wins, so GameData comes before UI.
    for (int type = 0; type < kTypeCount; ++type)
        if (const std::string* text = findText(key, type))
            return text;
    return nullptr;
}

} // namespace cc
