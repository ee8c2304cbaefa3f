#include "screens/NativeEntry.h"

#include "engine/core/Log.h"
#include "engine/java/JniBackend.h"
#include "engine/scene/Director.h"
#include "screens/AppDelegate.h"

namespace {

std::unique_ptr<AppDelegate> application;
std::string unusableFile;

} // namespace

engine::Application& initNativeApplication()
{
    application = std::make_unique<AppDelegate>();
    forgetUnusableFile();
    return *application;
}

engine::Application* getNativeApplication()
{
    return application.get();
}

const std::string& getUnusableFile()
{
    return unusableFile;
}

void reportUnusableFile(const std::string& path)
{
    engine::log("The game cannot start without %s", path.c_str());
    unusableFile = path;
    engine::Director::getInstance().end();
}

void forgetUnusableFile()
{
    unusableFile.clear();
}

/// The machine runs this again whenever it loads a library that links this one and has no entry of its own. By then
/// the game may be running: the application object and the bridge stay as the first load made them.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    if (application)
        return JNI_VERSION_1_6;
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    engine::java::setBackend(std::make_shared<engine::java::JniBackend>(static_cast<JNIEnv*>(env)));
    engine::log("main: Tarnaby is loaded");
    initNativeApplication();
    return JNI_VERSION_1_6;
}
