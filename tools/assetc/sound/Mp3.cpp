/*
 * Encodes a stereo sound to MP3 in memory with LAME, one call at a time. The samples are encoded
 * in a single pass, the rest is flushed, and the header frame is filled in last.
 */
#include "tools/assetc/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace assetc {
namespace {

constexpr int kQuality = 4; // of the variable bit rate: 0 is best, 9 smallest

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME reports errors as negative numbers and otherwise a size or 0, so this tests the result and
// converts it in one go.
size_t checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the mp3 encoder failed with code " + std::to_string(result));
    return size_t(result);
}

Encoder openEncoder()
{
    // Owned from the start, so that the encoder is closed even if the settings are refused below.
    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Stereo& sound)
{
    // Each new encoder refills tables that all of them share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    // Declared after the lock, so the encoder is closed before the lock is released.
    const Encoder encoder = openEncoder();
    // The left channel's length is used for both, so the right one must not be shorter.
    const size_t count = sound[0].size();
    std::string file(count * 5 / 4 + LAME_MAXMP3BUFFER, '\0'); // the encoder's documented worst case
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    size_t size = checked(lame_encode_buffer_ieee_float(encoder.get(), sound[0].data(), sound[1].data(), int(count),
                                                        bytes, int(file.size())));
    size += checked(lame_encode_flush(encoder.get(), bytes + size, int(file.size() - size)));
    // Overwrites the frame that LAME reserved at the start, and must follow the flush, since the
    // totals are known only then.
    lame_get_lametag_frame(encoder.get(), bytes, size);
    file.resize(size);
    return file;
}

} // namespace assetc
