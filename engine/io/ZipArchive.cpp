/*
 * Reads a zip archive through libzip from a copy of the file in `_file`. `open` also collects the
 * names, whose positions are the indexes that `read` takes.
 */
#include "engine/io/ZipArchive.h"

#include "engine/core/Log.h"

#include <zip.h>

namespace engine {

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path)
{
    std::unique_ptr<ZipArchive> self(new ZipArchive);
    self->_file = FileUtils::getInstance().getDataFromFile(path);
    zip_source_t* source =
        self->_file.empty() ? nullptr : zip_source_buffer_create(self->_file.data(), self->_file.size(), 0, nullptr);
    self->_archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!self->_archive) {
        // libzip takes over the source only when opening succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        log("Cannot open the archive %s", path.c_str());
        return nullptr;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(self->_archive, 0); ++i) {
        const char* name = zip_get_name(self->_archive, zip_uint64_t(i), 0);
        // An unreadable name is kept as an empty one, so that later names stay in step with their
        // indexes.
        self->_names.emplace_back(name ? name : "");
    }
    return self;
}

ZipArchive::~ZipArchive()
{
    // Runs before the members are destroyed, while `_file` still backs the archive.
    zip_discard(_archive);
}

std::optional<Bytes> ZipArchive::read(size_t index)
{
    constexpr size_t kLargestEntry = 256 << 20;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(_archive, index, 0), zip_fclose);
    if (!entry)
        return {};

    // To the very end, where the checksum is tested; the size that the archive states is not trusted.
    Bytes data;
    uint8_t chunk[1 << 14];
    zip_int64_t count = 0;
    while ((count = zip_fread(entry.get(), chunk, sizeof chunk)) > 0 && data.size() <= kLargestEntry)
        data.insert(data.end(), chunk, chunk + count);
    // The count is 0 at the end of a whole entry, negative after an error, and positive when
    // `data` has passed the limit with more still coming. Only the first gives a result.
    return count == 0 ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace engine
