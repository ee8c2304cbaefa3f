#include "tools/assetc/forms/ControlSchemas.h"

namespace assetc {
namespace {

using enum FieldKind;
using Fields = std::vector<ControlField>;

Fields operator+(Fields first, const Fields& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

constexpr std::string_view kWhite = R"("#ffffff")";
constexpr std::string_view kBlack = R"("#000000")";

// clang-format off
constexpr std::string_view kTouchModes[] = {"none", "inside", "modal"};
constexpr std::string_view kPlayModes[] = {"loop", "once", "onceThenLoop", "onceThenOnce", "hold"};
constexpr std::string_view kCheckDisplays[] = {"swap", "overlay", "untouched"};
constexpr std::string_view kFillDirections[] = {"right", "left", "down", "up"};
constexpr std::string_view kScrollDirections[] = {"none", "vertical", "horizontal"};
constexpr std::string_view kGravities[] = {"left", "right", "center", "top", "bottom", "middle"};
constexpr std::string_view kSnaps[] = {"none", "center", "bothEnds", "left", "right", "top", "bottom"};
constexpr std::string_view kHorizontal[] = {"left", "center", "right"};
constexpr std::string_view kVertical[] = {"top", "middle", "bottom"};
constexpr std::string_view kInputModes[] = {"any", "email", "integer", "phone", "url", "decimal"};
constexpr std::string_view kInputFlags[] = {"none", "password", "capitalizeWords", "upperCase", "lowerCase"};
constexpr std::string_view kReturnTypes[] = {"default", "done", "send", "search", "go", "next"};
constexpr std::string_view kVideoSources[] = {"file", "url"};
constexpr std::string_view kWraps[] = {"repeat", "mirror", "edge", "border"};
constexpr std::string_view kShownLabels[] = {"all", "none", "selected", "unselected"};
constexpr std::string_view kEases[] = {
    "backIn", "backOut", "backInOut", "bounceIn", "bounceOut", "bounceInOut", "circleIn", "circleOut", "circleInOut",
    "cubicIn", "cubicOut", "cubicInOut", "elasticIn", "elasticOut", "elasticInOut", "expoIn", "expoOut", "expoInOut",
    "quadIn", "quadOut", "quadInOut", "quartIn", "quartOut", "quartInOut", "quintIn", "quintOut", "quintInOut",
    "sineIn", "sineOut", "sineInOut"};

std::vector<ControlSchema> makeSchemas()
{
    const ControlField unused{"", Int};
    const auto ease = [](std::string_view name) { return ControlField{name, Choice, R"("sineOut")", kEases}; };

    const Fields actions{{"enter", Action}, {"out", Action}};
    const Fields common = Fields{{"anchor", Choice, "", kAnchorNames}} + actions;
    const Fields button = common + Fields{
        {"press", Action}, {"release", Action}, {"multiTouch", Flag}, {"padButton", Int, "-1"}, {"click", Action},
        {"swallow", Flag, "true"}};
    const Fields font = common + Fields{{"text", Text}, {"font", File}, {"fontSize", Size, "32"}, {"color", Color, kWhite}};
    const Fields shadowAndLines{
        {"shadow", Given}, {"shadow", Color}, {"shadowOffset", IntPoint, "[0, -2]"}, {"shadowBlur", Int},
        {"strike", Flag}, {"underline", Flag}, {"wrap", Flag}, {"kerning", Number}, {"lineSpacing", Number}};
    const Fields joystick = common + Fields{{"padStick", Int, "-1"}};

    return {
        {"box", common + Fields{
            {"color", Color}, {"touch", Choice, "", kTouchModes}, {"outside", Action}, {"play", Choice, "", kPlayModes},
            {"colorFillsScreen", Flag}, {"languageImages", Flag}}, "then"},
        {"button", button + Fields{{"pressed", Given}, {"languageImages", Flag}}, "pressed"},
        {"label", font + Fields{
            {"bold", Flag}, {"italic", Flag}, {"glow", Given}, {"glow", Color}, {"outline", Given}, {"outline", Color},
            {"outlineSize", Int, "2"}} + shadowAndLines + Fields{
            {"systemFont", Flag}, {"ownFontLanguages", List}, {"systemFontSizes", List}}},
        {"bitmapLabel", font + Fields{{"italic", Flag}} + shadowAndLines + Fields{
            {"rollFrames", Int}, {"rollSound", File}, {"rollSoundEvery", Int, "-1"}}},
        {"progressBar", common + Fields{
            {"image", File}, {"percent", Int}, {"color", Color, kWhite}, {"fill", Choice, "", kFillDirections},
            {"barOffset", IntPoint}, {"trail", Given}, {"trail", File}, {"trailColor", Color, kWhite},
            {"trailFrames", Int, "30"}, {"animationBehind", Flag, "true"}, {"radial", Flag}}},
        {"checkBox", common + Fields{
            {"startChecked", Flag}, {"check", Action}, {"uncheck", Action}, {"touch", Flag, "true"},
            {"display", Choice, "", kCheckDisplays}}, "checked"},
        {"radioGroup", common + Fields{{"members", List}}},
        {"tabGroup", common + Fields{{"tabs", List}, {"layers", List}, {"oldLayerBelow", Flag, "true"}, {"layerZ", Int}}},
        {"list", common + Fields{
            {"direction", Choice, R"("vertical")", kScrollDirections}, {"bounce", Flag, "true"},
            {"gravity", Choice, R"("center")", kGravities}, {"margin", Number}, {"inertia", Flag, "true"},
            {"snap", Choice, "", kSnaps}, {"scrollBar", Flag}, {"scrollBarOffset", IntPoint, "[10, 20]"}}},
        {"skillButton", button + Fields{{"font", File}, unused, {"color", Color, kWhite}, {"extra", Int}}, "mask"},
        {"joystick", joystick, "stick"},
        {"slider", common + Fields{
            {"bar", File}, {"color", Color, kWhite}, {"ball", File}, {"progress", File}, {"percent", Int},
            {"maxPercent", Int, "100"}}},
        {"richText", common + Fields{
            {"text", Text}, {"singleLine", Flag}, {"font", File}, {"color", Color, kWhite}, {"fontSize", Number, "32"},
            {"lineSpacing", Number}, {"scroll", Flag}}},
        {"editBox", common + Fields{
            {"image", File}, {"text", Text}, {"placeholder", Text}, {"color", Color, kBlack},
            {"placeholderColor", Color, R"("#808080")"}, {"fontSize", Int, "32"}, {"placeholderSize", Int, "32"},
            {"maxLength", Int}, {"inputMode", Choice, "", kInputModes}, {"inputFlag", Choice, "", kInputFlags},
            {"returnType", Choice, "", kReturnTypes}}},
        {"fourWayJoystick", joystick + Fields{
            {"upSector", IntPoint, "[0, 45]"}, {"rightSector", IntPoint, "[90, 45]"},
            {"downSector", IntPoint, "[180, 45]"}, {"leftSector", IntPoint, "[270, 45]"},
            {"upStrength", Int}, {"rightStrength", Int}, {"downStrength", Int}, {"leftStrength", Int}}},
        {"flow", actions + Fields{
            {"spacing", Point}, {"rows", Choice, "", kHorizontal}, {"inRow", Choice, R"("middle")", kVertical},
            {"block", Choice, R"("middle")", kVertical}}},
        {"shrinkGroup", actions + Fields{
            {"checkBox", Text}, {"entries", List}, {"levelVariable", Int, "-1"}, {"seconds", Number, "0.3"},
            {"spawnAt", Text}}},
        {"particles", actions + Fields{{"delay", Number}, {"effect", Text}, {"autoRemove", Flag}, {"positionType", Int}}},
        {"nineSlice", actions + Fields{
            {"image", File}, {"insetsX", Point}, {"insetsY", Point}, {"color", Color},
            {"touch", Choice, "", kTouchModes}, {"outside", Action}}},
        {"video", Fields{{"from", Choice, "", kVideoSources}, {"source", Text}, {"loop", Flag}} + actions + Fields{
            {"finish", Action}}},
        {"clip", Fields{{"threshold", Number, "0.5"}, {"color", Color}} + actions + Fields{
            {"stencil", File}, {"inverted", Flag}}},
        {"relativeBox", actions + Fields{{"pin", Choice, "", kAnchorNames}}},
        {"background", actions + Fields{
            {"image", File}, {"wrapX", Choice, "", kWraps}, {"wrapY", Choice, "", kWraps}, {"border", Color}}},
        {"tabBar", actions + Fields{
            {"count", Int, "2"}, {"normalImage", File}, {"selectedImage", File}, {"selected", Int},
            {"selectedPercent", Int, "50"}, {"icons", List}, {"normalIconAt", Point}, {"selectedIconAt", Point},
            {"iconSeconds", Number}, ease("iconEase"), {"texts", List}, {"labelLike", List}, {"labelAt", Point},
            {"labels", Choice, "", kShownLabels}, {"seconds", Number, "0.2"}, ease("ease"), {"layers", List},
            {"oldLayerBelow", Flag, "true"}, {"layerZ", Int}, unused, unused, {"select", Action}, {"specialImage", File},
            {"special", List}, {"specialIconAt", Point}, {"highlight", File}, ease("highlightEase")}},
    };
}
// clang-format on

} // namespace

std::span<const ControlSchema> controlSchemas()
{
    static const std::vector<ControlSchema> schemas = makeSchemas();
    return schemas;
}

} // namespace assetc
