/*
 * Folds the output size, the number of draws and each draw's own signature, in order, into one
 * 64-bit hash.
 */
#include "engine/FrameSignature.h"

#include "engine/Fnv1a.h"

namespace lumora::engine {

std::uint64_t frameSignature(const std::vector<DrawCommand>& commands, int width, int height) {
    Fnv1a hash;
    hash.add(width);
    hash.add(height);
    hash.add(commands.size());
    for (const DrawCommand& command : commands) {
        hash.add(signatureOf(command));
    }
    return hash.value();
}

}  // namespace lumora::engine
