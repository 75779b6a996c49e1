#include "runtime/render/WindowRasteriser.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "render/BlitPlan.h"
#include "render/BlitTextures.h"
#include "render/RowWorkers.h"
#include "runtime/render/PixelImage.h"

namespace rt {

struct WindowRasteriser::State {
    State(PixelImage atlas, int threads) : textures(std::move(atlas)), workers(threads) {}

    blit::BlitTextures textures;
    blit::BlitPlan plan;
    blit::RowWorkers workers;
    std::uint64_t frame = 0;
};

WindowRasteriser::WindowRasteriser(PixelImage atlas, int maxThreads)
    : _state(std::make_unique<State>(std::move(atlas), maxThreads)) {}

WindowRasteriser::~WindowRasteriser() = default;

int WindowRasteriser::DefaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads (no cross-origin isolation) draws on its one.
    return 1;
#else
    // A few threads at most: the machine is the player's, and a frame has little to share.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
#endif
}

void WindowRasteriser::Draw(const SpriteBatch& batch, Vec2 target, Color clear,
                            const Frame& frame) {
    State& state = *_state;
    ++state.frame;
    state.plan.Build(batch, target, frame.width, frame.height, state.textures, state.frame);
    // Blocks that neither this frame nor the last one read go (a fading sprite's tint makes
    // a new block every frame); their shapes stay longer.
    state.textures.ForgetBefore(state.frame - 1);

    const blit::Frame out{frame.pixels, frame.width, frame.height, frame.stride};
    const blit::Pixel background =
        blit::Argb(PixelImage::ToByte(clear.a), PixelImage::ToByte(clear.r),
                   PixelImage::ToByte(clear.g), PixelImage::ToByte(clear.b));
    const auto& draws = state.plan.Draws();
    const auto drawRows = [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            std::fill(out.Row(y), out.Row(y) + out.width, background);
        }
        for (const blit::Draw& draw : draws) {
            if (draw.area.y1 <= rowBegin || draw.area.y0 >= rowEnd) continue;
            if (const auto* rect = std::get_if<blit::RectDraw>(&draw.what)) {
                blit::DrawRectRows(*rect, draw.area, out, rowBegin, rowEnd);
            } else if (const auto* fill = std::get_if<blit::FillDraw>(&draw.what)) {
                blit::DrawFillRows(*fill, draw.area, out, rowBegin, rowEnd);
            } else {
                blit::DrawTriangleRows(std::get<blit::TriangleDraw>(draw.what), out, rowBegin,
                                       rowEnd);
            }
        }
    };
    const long long pixels = static_cast<long long>(frame.width) * frame.height;
    const int bands = static_cast<int>((pixels + PixelsPerThread - 1) / PixelsPerThread);
    state.workers.Run(frame.height, bands, drawRows);
}

}  // namespace rt
