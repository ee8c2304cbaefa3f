#pragma once

namespace test {

/// What a new process has: before each case the test programs put back every process-wide manager and setting that
/// their parts own, so that a case passes alike alone, first, or after any other.
///
/// Each part of the product that keeps such state has a file in tests/support/fresh, which every test program that
/// links that part compiles in; the file adds its part's reset here.
class FreshState {
public:
    /// The order in which they are put back: first the scenes end, as when a host shuts down; then the game goes before
    /// the framework that it stands on, and so on down to the engine's core.
    enum class Layer { Scenes, Game, Platform, Framework, FrameworkData, Board, Engine, Audio, Files, Core };
    using Reset = void (*)();

    /// Returns true, so that a file can add its reset as it is loaded.
    static bool add(Layer layer, Reset reset);
    /// Runs every reset, layer by layer.
    static void restore();

    /// Destroys each of these singletons, in this order, for the next use to build it anew.
    template <class... Singletons>
    static void resetEach()
    {
        (Singletons::resetInstance(), ...);
    }
};

} // namespace test
