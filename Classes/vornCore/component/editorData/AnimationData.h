#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

class InputStream;

/// A frame-clip animation: actions are lists of timed steps, each of which shows a frame made of modules cut from
/// images. Every index that one of its tables holds into another is valid, except a frame's two boxes.
class AnimationData {
public:
    enum class KeyFrameBaseType : int32_t { Type0, Type1, Type2, Type3 };
    static constexpr int kBaseTypeCount = 4;
    static constexpr int16_t kNoTint = -1;

    struct Image {
        std::string name;
        std::string path;
        std::vector<std::string> alternatePaths;
    };

    struct Module {
        uint8_t image;
        engine::Rect rect; ///< In texture pixels.
    };

    struct Frame {
        uint8_t collisionBox;
        uint8_t attackBox;
        uint8_t moduleCount;
        uint16_t firstModule;
    };

    /// A module as a frame places it.
    struct FrameModule {
        int8_t transform;
        uint16_t module;
        int x, y; ///< Its top left corner; y grows upwards.
        int16_t tint;
    };

    struct Action {
        uint8_t stepCount;
        int16_t firstStep;
    };

    struct Step {
        bool isKeyFrame() const;

        std::array<int16_t, kBaseTypeCount> baseValues; ///< 0 means absent.
        uint8_t duration;                               ///< In animation calls.
        int16_t frame;
        int16_t sound; ///< Negative for none.
        std::unordered_map<int, int16_t> customValues;
        std::unordered_map<int, engine::Rect> zones;
    };

    struct Tint {
        int16_t angle;
        engine::Vec2 scale;
        engine::Color4B color;
    };

    /// What the accessors give for a zone or box that does not exist.
    static engine::Rect absentRect() { return {-1, -1, -1, -1}; }

    /// Empty when the file is missing, and also, after a log line, when it is bad.
    static std::shared_ptr<AnimationData> createWithFileName(const std::string& path);
    /// False, leaving the data as it was, when the stream is cut short or its tables do not fit together.
    bool initWithStream(InputStream& stream);

    /// 0 for an action outside the table.
    int getStepCount(int action) const;
    /// Null when the action has no such step.
    const Step* findStep(int action, int step) const;
    /// The frame that a step shows, or else frame 0; null only when there are no frames.
    const Frame* findFrame(int action, int step) const;
    std::span<const FrameModule> getModulesOf(const Frame& frame) const;
    int getMaxFrameModuleCount() const;

    int16_t getKeyFrameBaseData(int action, int step, KeyFrameBaseType type) const;
    int16_t getKeyFrameCustomData(int action, int step, int id) const;
    engine::Rect getKeyFrameCustomZoneData(int action, int step, int id) const;
    bool isKeyFrameBaseDataExist(int action, int step, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int action, int step, int id) const;
    bool isKeyFrameCustomZoneDataExist(int action, int step, int id) const;

    /// Boxes and zones are as the file has them: y grows downwards.
    engine::Rect getCollisionBox(int action, int step) const;
    engine::Rect getAttackBox(int action, int step) const;

    std::string name;
    std::vector<Image> images;
    std::vector<Module> modules;
    std::vector<Frame> frames;
    std::vector<FrameModule> frameModules;
    std::vector<Action> actions;
    std::vector<Step> steps;
    std::vector<engine::Rect> collisionBoxes;
    std::vector<engine::Rect> attackBoxes;
    std::vector<Tint> tints;
};

} // namespace cc
