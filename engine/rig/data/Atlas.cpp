/*
 * Turns a JSON file into named regions with texture and drawing coordinates. Pages are read first
 * because regions refer to them by index. Each pixel rectangle is then checked against its page
 * and converted to page fractions and to units. A refusal anywhere leaves the reading callback at
 * once, and `load` drops the partly filled atlas.
 */
#include "engine/rig/data/Atlas.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/data/Json.h"

#include <algorithm>

namespace engine::rig {

namespace {

Texture2D* readPage(const Json& json, float pixelsPerUnit)
{
    Texture2D* page = TextureCache::getInstance().addImage(json.text());
    if (!page)
        json.refuse("cannot load the page " + json.text());
    page->setPixelsPerUnit(pixelsPerUnit);
    return page;
}

AtlasRegion readRegion(const Json& json, const std::vector<Texture2D*>& pages, float pixelsPerUnit)
{
    const auto pageMember = json.find("page");
    // A negative index turns into a huge `size_t`, so the comparison below refuses it as well.
    const auto pageIndex = size_t(pageMember ? pageMember->integer() : 0);
    if (pageIndex >= pages.size())
        json.refuse("no such page");
    const Vec2 pageSize(pages[pageIndex]->getPixelsWide(), pages[pageIndex]->getPixelsHigh());

    const auto rect = json["rect"].numbers(4);
    const Vec2 corner(rect[0], rect[1]);
    const Vec2 size(rect[2], rect[3]);
    if (std::ranges::min(rect) < 0 || corner.x + size.x > pageSize.x || corner.y + size.y > pageSize.y)
        json.refuse("lies outside its page");

    const auto pivotMember = json.find("pivot");
    const Vec2 pivot = pivotMember ? pivotMember->point() : size / 2.0f;
    // The pivot counts down from the rectangle's top left corner, while bounds count upwards. A 40
    // by 20 region with pivot (10, 5) at 1 pixel per unit spans x from -10 to 30 and y from -15 to
    // 5.
    return {.page = pages[pageIndex],
            .textureRect = {corner / pageSize, Size(size / pageSize)},
            .bounds = {Vec2(-pivot.x, pivot.y - size.y) / pixelsPerUnit, Size(size / pixelsPerUnit)}};
}

void readAtlas(const Json& json, Atlas& atlas)
{
    const float pixelsPerUnit = json.number("pixelsPerUnit", 1);
    if (pixelsPerUnit <= 0)
        json["pixelsPerUnit"].refuse("must be above 0");

    std::vector<Texture2D*> pages;
    for (const Json& page : json["pages"].items())
        pages.push_back(readPage(page, pixelsPerUnit));
    for (const auto& [name, region] : json["regions"].members())
        atlas.regions[name] = readRegion(region, pages, pixelsPerUnit);
}

} // namespace

std::unique_ptr<Atlas> Atlas::load(const std::string& path)
{
    auto atlas = std::make_unique<Atlas>();
    return Json::readFile(path, [&](const Json& json) { readAtlas(json, *atlas); }) ? std::move(atlas) : nullptr;
}

} // namespace engine::rig
