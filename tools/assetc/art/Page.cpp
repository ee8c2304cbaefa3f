/*
 * Describes a packed page in two formats: a property list for sprite sheets and JSON for a
 * skeleton's atlas. Both look pictures up by name and need packPage() to have set their places.
 * The sheet gives the trimmed frame with an offset from the centre of the untrimmed image, while
 * the atlas gives the place with a pivot in pixels.
 */
#include "tools/assetc/art/Page.h"

#include "tools/assetc/art/JsonText.h"
#include "tools/assetc/markup/Scope.h"

#include <pugixml.hpp>

#include <sstream>

namespace assetc {
namespace {

// A property list pairs a key with the element right after it, so the two must be appended
// together in this order.
pugi::xml_node addMember(pugi::xml_node dict, const std::string& key, const char* kind)
{
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(kind);
}

void addValue(pugi::xml_node dict, const std::string& key, const std::string& value, const char* kind = "string")
{
    addMember(dict, key, kind).text() = value.c_str();
}

std::string pair(double first, double second)
{
    return "{" + formatNumber(first) + "," + formatNumber(second) + "}";
}

void describeFrame(pugi::xml_node frame, const Picture& picture)
{
    const auto& [x, y, width, height] = picture.visible;
    const Image& whole = picture.image;
    addValue(frame, "frame", "{" + pair(picture.onPage.x, picture.onPage.y) + "," + pair(width, height) + "}");
    // The offset runs from the whole image's centre to the visible part's, with y upwards. If 10
    // of 20 pixels are visible from 2 on, x gives 2 + (10 - 20) / 2 = -3 and y gives (20 - 10) / 2
    // - 2 = 3.
    addValue(frame, "offset", pair(x + (width - whole.width()) / 2.0, (whole.height() - height) / 2.0 - y));
    addValue(frame, "sourceSize", pair(whole.width(), whole.height()));
}

} // namespace

std::string writeSheet(const Page& page, const std::vector<std::string>& frames)
{
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node top = plist.append_child("dict");

    const pugi::xml_node list = addMember(top, "frames", "dict");
    // at() throws on a name that is not on the page.
    for (const std::string& name : frames)
        describeFrame(addMember(list, name, "dict"), page.pictures.at(name));
    const pugi::xml_node metadata = addMember(top, "metadata", "dict");
    addValue(metadata, "textureFileName", page.path);
    addValue(metadata, "scale", formatNumber(page.pixelsPerUnit), "real");

    std::ostringstream out;
    document.save(out);
    return out.str();
}

std::string writeAtlas(const Page& page, const std::set<std::string>& regions)
{
    JsonText out;
    out.StartObject();
    out.key("pixelsPerUnit").Double(page.pixelsPerUnit);
    out.key("pages").StartArray();
    // A skeleton without pictures names no page, as its pack may have written none.
    if (!regions.empty())
        out.text(page.path);
    out.EndArray();
    out.key("regions").StartObject();
    for (const std::string& name : regions) {
        const Picture& picture = page.pictures.at(name);
        const auto& [x, y, width, height] = picture.onPage;
        out.key(name).StartObject();
        out.key("rect").numbers({double(x), double(y), double(width), double(height)});
        // Counted from the region's top left corner; it may lie outside the region.
        out.key("pivot").numbers({picture.originX, picture.originY});
        out.EndObject();
    }
    out.EndObject();
    out.EndObject();
    return out.finished();
}

} // namespace assetc
