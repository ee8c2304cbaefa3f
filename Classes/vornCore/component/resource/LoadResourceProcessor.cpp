/*
 * Fills a new loader with the listed files, hands it the callbacks and starts it.
 */
#include "vornCore/component/resource/LoadResourceProcessor.h"

#include "vornCore/component/resource/ResourceManager.h"

void LoadResourceProcessor::start() const
{
    FrameLoader* loader = FrameLoader::create();
    ResourceManager::getInstance().initFrameLoader(*loader);
    // The callbacks must be set before `load`, which completes at once when the list is empty.
    loader->onCompleted = onCompleted;
    // The loader owns this function, so a RefPtr in it would keep the loader alive in a cycle.
    if (onProgress)
        loader->onItemLoaded = [loader, report = onProgress] { report(loader->getProgress()); };
    loader->load();
}
