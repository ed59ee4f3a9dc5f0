#include "platform/backend/sdl/sdl_render.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/media/sprite_library.h"

namespace engine::sdl {
namespace {

// Sprite pictures larger than this on a side are made at this size and stretched.
constexpr int kMaxSpriteSide = 8192;
// Past this many entries, those not drawn for kKeepFrames go.
constexpr std::size_t kCacheMark = 512;
// Below this many covered pixels a frame is drawn on the calling thread alone.
constexpr std::int64_t kBandFrom = 3 << 20;
constexpr int kMaxThreads = 8;
// Bands per drawing thread: small enough to share out, large enough to cost little to hand.
constexpr int kBandsPerThread = 3;
constexpr int kMaxBands = kMaxThreads * kBandsPerThread;

// Threads kept for the run that draw the bands of a frame. Run(n, fn, ctx) calls fn(ctx, i)
// once for every band i in [0, n) and returns when all are done. The caller draws bands
// too, taking the next one not yet taken, as the workers do: on a busy machine a worker
// that wakes late finds the work done instead of holding the frame up.
class BandPool {
public:
    static BandPool& Get() {
        // Never destroyed: the workers wait for work until the process ends.
        static BandPool* pool = new BandPool(
            static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMaxThreads))) - 1);
        return *pool;
    }
    int Workers() const { return static_cast<int>(threads_.size()); }
    void Run(int n, void (*fn)(void*, int), void* ctx) {
        if (n <= 1 || threads_.empty()) {
            for (int i = 0; i < n; ++i) fn(ctx, i);
            return;
        }
        std::lock_guard<std::mutex> one(runMutex_);  // one frame at a time
        {
            std::lock_guard<std::mutex> lock(m_);
            fn_ = fn;
            ctx_ = ctx;
            bands_ = n;
            next_.store(0);
            open_ = true;
            ++generation_;
        }
        wake_.notify_all();
        for (int i; (i = next_.fetch_add(1)) < n;) fn(ctx, i);
        // Every band is taken; wait for the workers still drawing theirs.
        std::unique_lock<std::mutex> lock(m_);
        open_ = false;
        left_.wait(lock, [this] { return active_ == 0; });
    }

private:
    explicit BandPool(int workers) {
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
        for (auto& t : threads_) t.detach();
    }
    void Work() {
        std::uint64_t seen = 0;
        while (true) {
            void (*fn)(void*, int);
            void* ctx;
            int n;
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (!open_) continue;
                ++active_;
                fn = fn_;
                ctx = ctx_;
                n = bands_;
            }
            for (int i; (i = next_.fetch_add(1)) < n;) fn(ctx, i);
            std::lock_guard<std::mutex> lock(m_);
            if (--active_ == 0) left_.notify_one();
        }
    }
    std::vector<std::thread> threads_;
    std::mutex runMutex_, m_;
    std::condition_variable wake_, left_;
    std::uint64_t generation_ = 0;
    void (*fn_)(void*, int) = nullptr;
    void* ctx_ = nullptr;
    int bands_ = 0, active_ = 0;
    bool open_ = false;
    std::atomic<int> next_{0};
};

std::uint8_t To8(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Straight-alpha "over" of an ARGB8888 surface onto straight ARGB pixels at (x, y).
void BlendOver(std::uint32_t* dst, int dw, int dh, int pitch, SDL_Surface* src, int x0, int y0) {
    if (!dst || !src) return;
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y0 + sy;
        if (dy < 0 || dy >= dh) continue;
        auto* srow = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                            sy * src->pitch);
        std::uint32_t* drow = dst + static_cast<std::size_t>(dy) * pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x0 + sx;
            if (dx < 0 || dx >= dw) continue;
            std::uint32_t s = srow[sx];
            std::uint32_t sa = s >> 24;
            if (sa == 0) continue;
            std::uint32_t d = drow[dx];
            std::uint32_t da = d >> 24;
            if (sa == 255 || da == 0) {
                drow[dx] = s;
                continue;
            }
            // In units of 1/255: out = s*sa + d*da*(1 - sa), un-premultiplied by oa.
            std::uint32_t dwt = da * (255 - sa);  // 0..65025
            std::uint32_t oa255 = sa * 255 + dwt;
            std::uint32_t out = (oa255 / 255) << 24;
            for (int sh = 0; sh <= 16; sh += 8) {
                std::uint32_t sc = (s >> sh) & 0xff, dc = (d >> sh) & 0xff;
                std::uint32_t c = (sc * sa * 255 + dc * dwt) / oa255;
                out |= std::min(c, 255u) << sh;
            }
            drow[dx] = out;
        }
    }
}

// Premultiplied over: s + d * (1 - s.alpha), two channels at a time.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    std::uint32_t ia = 255 - (s >> 24);
    std::uint32_t rb = (d & 0x00ff00ffu) * ia;
    rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((d >> 8) & 0x00ff00ffu) * ia;
    ag = (ag + 0x00800080u + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return s + rb + ag;
}

// Over for a run of n pixels; four at a time where SSE2 is there.
void OverSpan(std::uint32_t* d, const std::uint32_t* s, int n) {
    int k = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i c128 = _mm_set1_epi16(128);
    auto half = [&](__m128i src, __m128i dst) {
        __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(dst, _mm_sub_epi16(c255, a)), c128);
        return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    };
    for (; k + 4 <= n; k += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
        __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_adds_epu8(sv, _mm_packus_epi16(lo, hi)));
    }
#endif
    for (; k < n; ++k) d[k] = Over(s[k], d[k]);
}

// A premultiplied pixel times a tint (factors 0..256 per channel).
inline std::uint32_t Tint(std::uint32_t s, const std::uint32_t f[4]) {
    std::uint32_t a = ((s >> 24) * f[3]) >> 8, r = (((s >> 16) & 0xff) * f[0]) >> 8;
    std::uint32_t g = (((s >> 8) & 0xff) * f[1]) >> 8, b = ((s & 0xff) * f[2]) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

std::uint32_t Premultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((p >> 16) & 0xff) << 16) | (m((p >> 8) & 0xff) << 8) | m(p & 0xff);
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// A piece of one line of text: the run it comes from and the characters.
struct Piece {
    const TextRun* run;
    std::string text;
};

}  // namespace

// ---- Letterbox --------------------------------------------------------------------

Letterbox Letterbox::For(int outputW, int outputH) {
    Letterbox lb;
    float sx = static_cast<float>(std::max(outputW, 1)) / CanvasWidth();
    float sy = static_cast<float>(std::max(outputH, 1)) / CanvasHeight();
    lb.scale = std::min(sx, sy);
    lb.offsetX = (outputW - CanvasWidth() * lb.scale) / 2;
    lb.offsetY = (outputH - CanvasHeight() * lb.scale) / 2;
    return lb;
}

Vec2 Letterbox::ToVirtual(float px, float py) const {
    return {(px - offsetX) / scale, CanvasHeight() - (py - offsetY) / scale};
}

SDL_Rect Letterbox::ToOutput(const Rect& r) const {
    // Edges are rounded, not sizes, so that rects that touch in the canvas touch on screen.
    long left = std::lround(offsetX + r.x * scale);
    long right = std::lround(offsetX + (r.x + r.w) * scale);
    long top = std::lround(offsetY + (CanvasHeight() - r.y - r.h) * scale);
    long bottom = std::lround(offsetY + (CanvasHeight() - r.y) * scale);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

SDL_Rect Letterbox::Canvas() const {
    return ToOutput({0, 0, static_cast<float>(CanvasWidth()), static_cast<float>(CanvasHeight())});
}

// ---- Fonts --------------------------------------------------------------------------

Fonts::~Fonts() {
    for (auto& [key, f] : open_)
        if (f.font) TTF_CloseFont(f.font);
}

void Fonts::Trim(std::size_t keep, std::uint64_t frame) {
    if (open_.size() <= keep) return;
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->second.lastUsed < frame) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = open_.find(key);
    if (it != open_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
        return (open_[key] = {nullptr, frame_}).font;
    }
    std::string path = FontPath(bold);
    bool fakeBold = false;
    if (path.empty() && bold) {
        path = FontPath(false);
        fakeBold = true;
    }
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (f && fakeBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    if (!f && !path.empty()) Log::Error("Fonts: cannot open " + path + ": " + TTF_GetError());
    return (open_[key] = {f, frame_}).font;
}

// ---- images and compositing ------------------------------------------------------

void Image::Build(const std::uint32_t* argb, int width, int height, int pitchPixels) {
    // Short opaque runs and short transparent gaps go into the blended spans around them:
    // blending them costs less than starting a span.
    constexpr int kMinOpaque = 16, kMaxGap = 8;
    w = std::max(width, 0);
    h = std::max(height, 0);
    pixels.assign(static_cast<std::size_t>(w) * h, 0);
    spans.clear();
    rowStart.assign(static_cast<std::size_t>(h) + 1, 0);
    struct Run {
        int x, n, kind;  // kind: 0 transparent, 1 partial, 2 opaque
    };
    std::vector<Run> runs;
    for (int y = 0; y < h; ++y) {
        rowStart[y] = static_cast<std::uint32_t>(spans.size());
        const std::uint32_t* in = argb + static_cast<std::size_t>(y) * pitchPixels;
        std::uint32_t* out = &pixels[static_cast<std::size_t>(y) * w];
        runs.clear();
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = in[x] >> 24;
            int kind = a == 0 ? 0 : (a == 255 ? 2 : 1);
            out[x] = Premultiply(in[x]);
            if (!runs.empty() && runs.back().kind == kind)
                ++runs.back().n;
            else
                runs.push_back({x, 1, kind});
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Run& r = runs[i];
            if (r.kind == 2 && r.n < kMinOpaque) r.kind = 1;
            if (r.kind == 0 && r.n < kMaxGap && i > 0 && i + 1 < runs.size()) r.kind = 1;
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].kind == 0) continue;
            int x = runs[i].x, end = x + runs[i].n;
            bool opaque = runs[i].kind == 2;
            while (!opaque && i + 1 < runs.size() && runs[i + 1].kind == 1) end += runs[++i].n;
            // Spans are at most 65535 pixels long.
            for (int at = x; at < end; at += 0xffff)
                spans.push_back({static_cast<std::uint16_t>(at),
                                 static_cast<std::uint16_t>(std::min(end - at, 0xffff)), opaque});
        }
    }
    rowStart[h] = static_cast<std::uint32_t>(spans.size());
}

std::size_t Image::Bytes() const {
    return pixels.capacity() * sizeof(std::uint32_t) + spans.capacity() * sizeof(Span) +
           rowStart.capacity() * sizeof(std::uint32_t) + (texture ? static_cast<std::size_t>(w) * h * 4 : 0) +
           group.capacity();
}

void FillRect(std::uint32_t* dst, int pitch, const SDL_Rect& clip, const SDL_Rect& r, Color c) {
    SDL_Rect v;
    if (c.a <= 0 || !Intersect(clip, r, v)) return;
    float a = Clamp01(c.a);
    std::uint32_t p = (std::uint32_t(To8(a)) << 24) | (std::uint32_t(To8(c.r * a)) << 16) |
                      (std::uint32_t(To8(c.g * a)) << 8) | To8(c.b * a);
    bool opaque = (p >> 24) == 255;
    for (int y = v.y; y < v.y + v.h; ++y) {
        std::uint32_t* row = dst + static_cast<std::size_t>(y) * pitch;
        if (opaque) {
            std::fill(row + v.x, row + v.x + v.w, p);
        } else {
            for (int x = v.x; x < v.x + v.w; ++x) row[x] = Over(p, row[x]);
        }
    }
}

void Composite(std::uint32_t* dst, int pitch, const SDL_Rect& clip, const Image& img, const SDL_Rect& src,
               const SDL_Rect& out, Color tint, bool flipY) {
    SDL_Rect v;
    if (img.w <= 0 || img.h <= 0 || src.w <= 0 || src.h <= 0 || !Intersect(clip, out, v)) return;
    float ta = Clamp01(tint.a);
    std::uint32_t f[4] = {static_cast<std::uint32_t>(Clamp01(tint.r) * ta * 256 + 0.5f),
                          static_cast<std::uint32_t>(Clamp01(tint.g) * ta * 256 + 0.5f),
                          static_cast<std::uint32_t>(Clamp01(tint.b) * ta * 256 + 0.5f),
                          static_cast<std::uint32_t>(ta * 256 + 0.5f)};
    bool plain = f[0] == 256 && f[1] == 256 && f[2] == 256 && f[3] == 256;
    if (f[3] == 0) return;
    if (src.w == out.w && src.h == out.h) {
        // One image pixel per output pixel: walk the spans.
        for (int dy = v.y; dy < v.y + v.h; ++dy) {
            int r = dy - out.y;
            int sy = flipY ? src.y + src.h - 1 - r : src.y + r;
            if (sy < 0 || sy >= img.h) continue;
            std::uint32_t* drow = dst + static_cast<std::size_t>(dy) * pitch;
            const std::uint32_t* srow = &img.pixels[static_cast<std::size_t>(sy) * img.w];
            int lo = std::max(src.x, v.x - out.x + src.x),
                hi = std::min(src.x + src.w, v.x + v.w - out.x + src.x);
            for (std::uint32_t i = img.rowStart[sy]; i < img.rowStart[sy + 1]; ++i) {
                const Image::Span& sp = img.spans[i];
                int a = std::max<int>(sp.x, lo), b = std::min<int>(sp.x + sp.length, hi);
                if (a >= b) continue;
                std::uint32_t* d = drow + out.x + (a - src.x);
                const std::uint32_t* s = srow + a;
                int n = b - a;
                if (plain && sp.opaque) {
                    std::copy(s, s + n, d);
                } else if (plain) {
                    OverSpan(d, s, n);
                } else {
                    for (int k = 0; k < n; ++k) d[k] = Over(Tint(s[k], f), d[k]);
                }
            }
        }
        return;
    }
    // Stretched: nearest image pixel. The source column of every output column is worked
    // out once per draw (a buffer per drawing thread), not once per pixel.
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(v.w));
    for (int dx = v.x; dx < v.x + v.w; ++dx) {
        int sx = src.x + static_cast<int>(static_cast<long long>(dx - out.x) * src.w / out.w);
        columns[static_cast<std::size_t>(dx - v.x)] = sx < 0 || sx >= img.w ? -1 : sx;
    }
    for (int dy = v.y; dy < v.y + v.h; ++dy) {
        int r = static_cast<int>(static_cast<long long>(dy - out.y) * src.h / out.h);
        int sy = flipY ? src.y + src.h - 1 - r : src.y + r;
        if (sy < 0 || sy >= img.h) continue;
        std::uint32_t* drow = dst + static_cast<std::size_t>(dy) * pitch;
        const std::uint32_t* srow = &img.pixels[static_cast<std::size_t>(sy) * img.w];
        for (int dx = v.x; dx < v.x + v.w; ++dx) {
            int sx = columns[static_cast<std::size_t>(dx - v.x)];
            if (sx < 0) continue;
            std::uint32_t s = srow[sx];
            if ((s >> 24) == 0) continue;
            if (!plain) s = Tint(s, f);
            drow[dx] = (s >> 24) == 255 ? s : Over(s, drow[dx]);
        }
    }
}

// ---- Renderer --------------------------------------------------------------------

Renderer::~Renderer() {
    for (auto* cache : {&text_, &sprites_})
        for (auto& [k, img] : *cache)
            if (img.texture) SDL_DestroyTexture(img.texture);
}

void Renderer::Draw(const DrawList& list, int outputW, int outputH) {
#if defined(__GLIBC__)
    // Past a megabyte of pictures dropped (a window's textures are freed once the frame
    // that dropped them was shown), their pages go back to the system, which the allocator
    // would otherwise keep. Not while the dropping goes on, as during an intro that draws
    // a picture at a new size every frame: once a frame dropped nothing.
    if (freed_ >= kTrimFrom && freedLast_ == 0) {
        malloc_trim(0);
        freed_ = 0;
    }
#endif
    freedLast_ = 0;
    ++frame_;
    fonts_.SetFrame(frame_);
    if (World::ActiveSceneName() != scene_) {
        scene_ = World::ActiveSceneName();
        sceneFrame_ = frame_;
        sceneDrop_ = true;
    }
    if (px_) outputW = pw_, outputH = ph_;
    Letterbox lb = Letterbox::For(outputW, outputH);
    SDL_Rect all{0, 0, outputW, outputH};
    clip_ = all;
    SDL_Rect canvas = lb.Canvas();
    Color bars{0, 0, 0, 1}, clear = list.clear;
    clear.a = 1;
    if (r_) {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
    } else {
        ops_.clear();
        if (canvas.x > 0 || canvas.y > 0 || canvas.w < outputW || canvas.h < outputH) Fill(all, bars);
    }
    Fill(canvas, clear);
    if (!Intersect(all, canvas, clip_)) {
        RunOps();
        return;
    }
    if (r_) SDL_RenderSetClipRect(r_, &clip_);
    for (const DrawCommand& c : list.commands) {
        SDL_Rect dst = lb.ToOutput(c.rect);
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                if (dst.w > 0 && dst.h > 0) Fill(dst, c.color);
                break;
            case DrawCommand::Kind::Sprite:
                if (dst.w > 0 && dst.h > 0) DrawSprite(c, dst);
                break;
            case DrawCommand::Kind::Text:
                if (dst.w >= 0 && dst.h >= 0) DrawText(c, dst, lb.scale);
                break;
        }
    }
    if (r_) SDL_RenderSetClipRect(r_, nullptr);
    RunOps();
    Evict();
}

// The pixel buffer is drawn in horizontal bands, one thread each: every pixel is still
// written by the same commands in the same order, so the result does not depend on it.
// Bands are cut where they hold equal numbers of covered pixels, so a frame whose work
// sits in a few rows still spreads over every thread.
void Renderer::RunOps() {
    if (r_) return;
    struct Job {
        Renderer* self;
        int cuts[kMaxBands + 1];
    } job{this, {}};
    // Covered pixels per row, through a difference array.
    rowWork_.assign(static_cast<std::size_t>(ph_) + 1, 0);
    std::int64_t total = 0;
    for (const Op& op : ops_) {
        SDL_Rect r;
        if (!Intersect(op.clip, op.out, r)) continue;
        rowWork_[static_cast<std::size_t>(r.y)] += r.w;
        rowWork_[static_cast<std::size_t>(r.y + r.h)] -= r.w;
        total += static_cast<std::int64_t>(r.w) * r.h;
    }
    BandPool& pool = BandPool::Get();
    int bands =
        total < kBandFrom || ph_ < 64 ? 1 : std::min(kMaxBands, (pool.Workers() + 1) * kBandsPerThread);
    job.cuts[0] = 0;
    std::int64_t run = 0, acc = 0;
    int band = 1;
    for (int y = 0; y < ph_ && band < bands; ++y) {
        run += rowWork_[static_cast<std::size_t>(y)];
        acc += run;
        if (acc * bands >= total * band) job.cuts[band++] = y + 1;
    }
    for (; band <= bands; ++band) job.cuts[band] = ph_;
    pool.Run(
        bands,
        [](void* ctx, int b) {
            auto* j = static_cast<Job*>(ctx);
            Renderer* self = j->self;
            SDL_Rect rows{0, j->cuts[b], self->pw_, j->cuts[b + 1] - j->cuts[b]};
            if (rows.h <= 0) return;
            for (const Op& op : self->ops_) {
                SDL_Rect clip;
                if (!Intersect(op.clip, rows, clip)) continue;
                if (op.img)
                    Composite(self->px_, self->pitch_, clip, *op.img, op.src, op.out, op.color, op.flipY);
                else
                    FillRect(self->px_, self->pitch_, clip, op.out, op.color);
            }
        },
        &job);
    ops_.clear();
}

void Renderer::Fill(const SDL_Rect& r, Color c) {
    if (c.a <= 0) return;
    if (!r_) {
        ops_.push_back({nullptr, {}, r, c, false, clip_});
        return;
    }
    SDL_SetRenderDrawBlendMode(r_, c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, To8(c.r), To8(c.g), To8(c.b), To8(c.a));
    SDL_RenderFillRect(r_, &r);
}

// The window keeps a picture as a texture only (straight alpha, as textures take it), or a
// picture of one colour as that colour; the pixel buffer keeps it as premultiplied pixels
// with their spans.
void Renderer::Store(Image& img, const std::uint32_t* argb, int w, int h, int pitchPixels) {
    if (!r_) {
        img.Build(argb, w, h, pitchPixels);
        return;
    }
    img.w = std::max(w, 0);
    img.h = std::max(h, 0);
    if (img.w == 0 || img.h == 0) return;
    const std::uint32_t first = argb[0];
    bool one = true;
    for (int y = 0; y < img.h && one; ++y) {
        const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        one = std::all_of(row, row + img.w, [first](std::uint32_t v) { return v == first; });
    }
    if (one) {
        img.solid = true;
        img.solidArgb = first;
        return;
    }
    img.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
    if (!img.texture) return;
    SDL_UpdateTexture(img.texture, nullptr, argb, pitchPixels * 4);
    SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
}

void Renderer::Put(Image& img, const SDL_Rect& src, const SDL_Rect& out, Color tint, bool flipY) {
    if (!r_) {
        ops_.push_back({&img, src, out, tint, flipY, clip_});
        return;
    }
    if (img.solid) {
        // A stretched or flipped part of one colour is that colour, tinted.
        const std::uint32_t v = img.solidArgb;
        auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xffu) / 255.0f; };
        Fill(out, {channel(16) * tint.r, channel(8) * tint.g, channel(0) * tint.b, channel(24) * tint.a});
        return;
    }
    if (!img.texture) return;  // Store could not make it
    SDL_SetTextureColorMod(img.texture, To8(tint.r), To8(tint.g), To8(tint.b));
    SDL_SetTextureAlphaMod(img.texture, To8(tint.a));
    if (flipY)
        SDL_RenderCopyEx(r_, img.texture, &src, &out, 0, nullptr, SDL_FLIP_VERTICAL);
    else
        SDL_RenderCopy(r_, img.texture, &src, &out);
}

void Renderer::DrawSprite(const DrawCommand& c, const SDL_Rect& dst) {
    float fill = Clamp01(c.fill);
    if (fill <= 0 || c.color.a <= 0) return;
    if (c.sprite.empty()) {
        // No picture: a plain quad in the tint, as an image without a sprite shows.
        SDL_Rect part = dst;
        part.w = static_cast<int>(std::lround(dst.w * fill));
        if (part.w > 0) Fill(part, c.color);
        return;
    }
    if (dst.w > kTileFrom || dst.h > kTileFrom) {
        DrawTiled(c, dst, fill);
        return;
    }
    Image* img = SpriteImage(c.sprite, dst.w, dst.h);
    if (!img) return;
    SDL_Rect src{0, 0, img->w, img->h};
    SDL_Rect out = dst;
    if (fill < 1) {
        src.w = static_cast<int>(std::lround(img->w * fill));
        out.w = static_cast<int>(std::lround(dst.w * fill));
        if (src.w <= 0 || out.w <= 0) return;
        // Keep one image pixel per output pixel when the picture is drawn at its size.
        if (img->w == dst.w) src.w = out.w;
    }
    Put(*img, src, out, c.color, c.flipY);
}

namespace {
float MaxRunAlpha(const DrawCommand& c) {
    float a = 0;
    for (const TextRun& r : c.runs) a = std::max(a, Clamp01(r.color.a));
    return a;
}
}  // namespace

// Runs carry their final colours, alpha included. The image holds them relative to the
// most opaque run, whose alpha is applied when drawing, so a text that fades keeps its image.
void Renderer::DrawText(const DrawCommand& c, const SDL_Rect& dst, float scale) {
    float alpha = MaxRunAlpha(c);
    if (c.runs.empty() || alpha <= 0) return;
    int px = static_cast<int>(std::lround(c.fontSize * scale));
    if (px < 4) return;  // too small to read at this window size
    Image* img = TextImage(c, px);
    if (!img || img->w <= 0) return;
    SDL_Rect out{dst.x, dst.y + (dst.h - img->h) / 2, img->w, img->h};
    if (c.align == TextAlign::Center) out.x = dst.x + (dst.w - img->w) / 2;
    if (c.align == TextAlign::Right) out.x = dst.x + dst.w - img->w;
    Put(*img, {0, 0, img->w, img->h}, out, {1, 1, 1, alpha}, false);
}

// The caption of a look drawn at w x h, blended into the tw x th pixels of that picture
// that start at (x0, y0) from its top-left corner.
void Renderer::Caption(const SpriteLook& look, int w, int h, int x0, int y0, std::uint32_t* argb, int tw,
                       int th) {
    // Fitted into its box, in the bold face.
    int boxW = static_cast<int>(look.captionBox.w * w), boxH = static_cast<int>(look.captionBox.h * h);
    if (look.caption.empty() || boxH < 9 || boxW < 12) return;
    int bx = static_cast<int>(look.captionBox.x * w);
    int by = h - static_cast<int>((look.captionBox.y + look.captionBox.h) * h);
    if (bx + boxW <= x0 || by + boxH <= y0 || bx >= x0 + tw || by >= y0 + th) return;
    int px = std::max(6, static_cast<int>(boxH * 0.8f));
    TTF_Font* f = fonts_.Get(px, true);
    if (!f) return;
    int textW = 0, textH = 0;
    TTF_SizeUTF8(f, look.caption.c_str(), &textW, &textH);
    if (textW > boxW && textW > 0) {
        px = static_cast<int>(px * static_cast<float>(boxW) / textW);
        f = px >= 6 ? fonts_.Get(px, true) : nullptr;
    }
    if (!f) return;
    SDL_Color col{To8(look.captionColor.r), To8(look.captionColor.g), To8(look.captionColor.b),
                  To8(look.captionColor.a)};
    if (SDL_Surface* t = TTF_RenderUTF8_Blended(f, look.caption.c_str(), col)) {
        BlendOver(argb, tw, th, tw, t, bx + (boxW - t->w) / 2 - x0, by + (boxH - t->h) / 2 - y0);
        SDL_FreeSurface(t);
    }
}

// A new cache entry for a picture at a size. A picture keeps kSizesPerPicture sizes at most:
// making another drops the one drawn least recently (unless it is drawn in this frame).
Image& Renderer::NewEntry(std::unordered_map<std::string, Image>& cache, const std::string& group, int w,
                          int h) {
    std::size_t sizes = 0;
    std::uint64_t oldestUse = ~std::uint64_t(0);
    int oldW = 0, oldH = 0;
    bool sameSize = false;
    // Sizes of this picture, each with its latest use.
    struct Size {
        int w, h;
        std::uint64_t used;
    };
    thread_local std::vector<Size> seen;
    seen.clear();
    for (auto& [k, img] : cache) {
        if (img.group != group) continue;
        if (img.sizeW == w && img.sizeH == h) sameSize = true;
        auto it = std::find_if(seen.begin(), seen.end(),
                               [&](const Size& z) { return z.w == img.sizeW && z.h == img.sizeH; });
        if (it == seen.end())
            seen.push_back({img.sizeW, img.sizeH, img.lastUsed});
        else
            it->used = std::max(it->used, img.lastUsed);
    }
    sizes = seen.size();
    for (const Size& z : seen)
        if (z.used < oldestUse) oldestUse = z.used, oldW = z.w, oldH = z.h;
    if (!sameSize && sizes >= kSizesPerPicture && oldestUse < frame_) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.group == group && it->second.sizeW == oldW && it->second.sizeH == oldH)
                Erase(cache, it++);
            else
                ++it;
        }
    }
    Image& img = cache[key_];
    img.group = group;
    img.sizeW = w;
    img.sizeH = h;
    img.lastUsed = frame_;
    return img;
}

Image* Renderer::SpriteImage(const std::string& name, int w, int h) {
    key_.clear();
    key_ += name;
    key_ += '|';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    auto it = sprites_.find(key_);
    if (it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const SpriteLook& look = CachedLook(name);
    std::vector<std::uint8_t>& rgba = rgba_;
    RasterizeLook(look, w, h, rgba);
    std::vector<std::uint32_t>& argb = argb_;
    argb.resize(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        argb[i] =
            (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    Caption(look, w, h, 0, 0, argb.data(), w, h);
    Image& img = NewEntry(sprites_, name, w, h);
    Store(img, argb.data(), w, h, w);
    return &img;
}

Image* Renderer::SpriteTile(const std::string& name, int w, int h, int tx, int ty) {
    key_.clear();
    key_ += name;
    key_ += '|';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    key_ += '#';
    key_ += std::to_string(tx);
    key_ += ',';
    key_ += std::to_string(ty);
    auto it = sprites_.find(key_);
    if (it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    int x0 = tx * kTile, y0 = ty * kTile;
    int tw = std::min(kTile, w - x0), th = std::min(kTile, h - y0);
    if (tw <= 0 || th <= 0) return nullptr;
    const SpriteLook& look = CachedLook(name);
    std::vector<std::uint8_t>& rgba = rgba_;
    RasterizeLookRegion(look, w, h, x0, y0, tw, th, rgba);
    std::vector<std::uint32_t>& argb = argb_;
    argb.resize(static_cast<std::size_t>(tw) * th);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        argb[i] =
            (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    Caption(look, w, h, x0, y0, argb.data(), tw, th);
    Image& img = NewEntry(sprites_, name, w, h);
    Store(img, argb.data(), tw, th, tw);
    return &img;
}

// A large picture at the size it is seen, in tiles made only where they are in view (in a
// window at half that size). One beyond kMaxSpriteSide is made at that size and its tiles
// stretched.
void Renderer::DrawTiled(const DrawCommand& c, const SDL_Rect& dst, float fill) {
    int w = dst.w, h = dst.h;
    if (r_) {
        // In the window the GPU stretches them: half the size holds a quarter of the memory
        // and looks the same on their flat areas.
        w = std::max(1, (w + 1) / 2);
        h = std::max(1, (h + 1) / 2);
    }
    if (w > kMaxSpriteSide || h > kMaxSpriteSide) {
        float k = static_cast<float>(kMaxSpriteSide) / std::max(w, h);
        w = std::max(1, static_cast<int>(w * k));
        h = std::max(1, static_cast<int>(h * k));
    }
    // Output columns [dst.x, dst.x + cut) are drawn.
    int cut = fill < 1 ? static_cast<int>(std::lround(dst.w * fill)) : dst.w;
    SDL_Rect shown{dst.x, dst.y, cut, dst.h}, view;
    if (cut <= 0 || !Intersect(shown, clip_, view)) return;
    // Output pixel -> picture pixel, per axis.
    auto toPicX = [&](long long ox) { return static_cast<int>(ox * w / dst.w); };
    auto toPicY = [&](long long oy) { return static_cast<int>(oy * h / dst.h); };
    auto toOutX = [&](long long px) { return static_cast<int>((px * dst.w + w - 1) / w); };
    auto toOutY = [&](long long py) { return static_cast<int>((py * dst.h + h - 1) / h); };
    // The rows of the picture in view (flipped, the picture's top is at the bottom).
    int oy0 = view.y - dst.y, oy1 = view.y + view.h - dst.y;
    if (c.flipY) std::swap(oy0, oy1), oy0 = dst.h - oy0, oy1 = dst.h - oy1;
    int tx0 = toPicX(view.x - dst.x) / kTile, tx1 = (toPicX(view.x + view.w - dst.x - 1)) / kTile;
    int ty0 = toPicY(oy0) / kTile, ty1 = toPicY(std::max(oy1 - 1, oy0)) / kTile;
    int picCut = fill < 1 ? static_cast<int>(std::lround(w * fill)) : w;
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            Image* tile = SpriteTile(c.sprite, w, h, tx, ty);
            if (!tile) continue;
            int px0 = tx * kTile, py0 = ty * kTile;
            SDL_Rect src{0, 0, std::min(tile->w, picCut - px0), tile->h};
            if (src.w <= 0) continue;
            // Edges in output pixels, so that neighbouring tiles meet without a gap.
            int ox0 = toOutX(px0), ox1 = std::min(toOutX(px0 + src.w), cut);
            int oyTop = toOutY(py0), oyBottom = toOutY(py0 + tile->h);
            if (c.flipY) std::swap(oyTop, oyBottom), oyTop = dst.h - oyTop, oyBottom = dst.h - oyBottom;
            SDL_Rect out{dst.x + ox0, dst.y + oyTop, ox1 - ox0, oyBottom - oyTop};
            if (out.w <= 0 || out.h <= 0) continue;
            if (w == dst.w && out.w != src.w) src.w = out.w;
            Put(*tile, src, out, c.color, c.flipY);
        }
}

SDL_Surface* Renderer::RenderText(const DrawCommand& c, int px) {
    TTF_Font* regular = fonts_.Get(px, false);
    if (!regular) return nullptr;
    TTF_Font* bold = fonts_.Get(px, true);
    if (!bold) bold = regular;
    float maxA = std::max(MaxRunAlpha(c), 1e-3f);
    std::vector<std::vector<Piece>> lines(1);
    for (const TextRun& run : c.runs) {
        std::string_view t = run.text;
        while (true) {
            std::size_t nl = t.find('\n');
            std::string_view part = t.substr(0, nl);
            if (!part.empty()) lines.back().push_back({&run, std::string(part)});
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            t = t.substr(nl + 1);
        }
    }
    int skip = std::max(TTF_FontLineSkip(regular), 1);
    std::vector<int> widths(lines.size(), 0);
    int maxW = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Piece& p : lines[i]) {
            int w = 0, h = 0;
            TTF_SizeUTF8(p.run->bold ? bold : regular, p.text.c_str(), &w, &h);
            widths[i] += w;
        }
        maxW = std::max(maxW, widths[i]);
    }
    if (maxW <= 0) return nullptr;
    SDL_Surface* out = NewSurface(maxW, skip * static_cast<int>(lines.size()));
    if (!out) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(out->pixels);
    int pitch = out->pitch / 4;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = 0;
        if (c.align == TextAlign::Center) x = (maxW - widths[i]) / 2;
        if (c.align == TextAlign::Right) x = maxW - widths[i];
        for (const Piece& p : lines[i]) {
            const Color& k = p.run->color;
            SDL_Color col{To8(k.r), To8(k.g), To8(k.b), To8(k.a / maxA)};
            TTF_Font* f = p.run->bold ? bold : regular;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), col);
            if (!s) continue;
            BlendOver(pixels, out->w, out->h, pitch, s, x, static_cast<int>(i) * skip);
            int w = 0, h = 0;
            TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
            x += w;
            SDL_FreeSurface(s);
        }
    }
    return out;
}

Image* Renderer::TextImage(const DrawCommand& c, int px) {
    key_.clear();
    key_ += std::to_string(px);
    key_ += '|';
    key_ += static_cast<char>('0' + static_cast<int>(c.align));
    float maxA = std::max(MaxRunAlpha(c), 1e-3f);
    for (const TextRun& run : c.runs) {
        key_ += '\x1f';
        key_ += static_cast<char>(To8(run.color.r));
        key_ += static_cast<char>(To8(run.color.g));
        key_ += static_cast<char>(To8(run.color.b));
        key_ += static_cast<char>(To8(run.color.a / maxA));
        key_ += run.bold ? 'b' : 'r';
        key_ += run.text;
    }
    auto it = text_.find(key_);
    if (it != text_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Texts that draw nothing are remembered too, so they are not laid out every frame.
    // The sizes of one text are sizes of one picture: a text that grows keeps a few.
    std::string group = key_.substr(key_.find('\x1f') == std::string::npos ? key_.size() : key_.find('\x1f'));
    Image& img = NewEntry(text_, group, px, 0);
    if (SDL_Surface* s = RenderText(c, px)) {
        Store(img, static_cast<const std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
        SDL_FreeSurface(s);
    }
    return &img;
}

void Renderer::Erase(std::unordered_map<std::string, Image>& cache,
                     std::unordered_map<std::string, Image>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    freed_ += it->second.Bytes();
    freedLast_ += it->second.Bytes();
    cache.erase(it);
}

std::size_t Renderer::CachedBytes() const {
    std::size_t n = 0;
    for (auto* cache : {&text_, &sprites_})
        for (auto& [k, img] : *cache) n += img.Bytes() + k.capacity();
    return n;
}

std::size_t Renderer::CachedSizes(std::string_view sprite) const {
    std::vector<std::pair<int, int>> sizes;
    for (auto& [k, img] : sprites_)
        if (img.group == sprite &&
            std::find(sizes.begin(), sizes.end(), std::pair(img.sizeW, img.sizeH)) == sizes.end())
            sizes.emplace_back(img.sizeW, img.sizeH);
    return sizes.size();
}

// At the end of a scene's first frame, what it did not draw goes. Then entries not drawn for a
// while go once a cache is past its mark, and, past the byte budget, the least recently
// drawn go until it holds (never what this frame drew).
void Renderer::Evict() {
    auto dropWhere = [this](auto old) {
        for (auto* cache : {&text_, &sprites_})
            for (auto it = cache->begin(); it != cache->end();) {
                if (old(it->second))
                    Erase(*cache, it++);
                else
                    ++it;
            }
    };
    if (sceneDrop_) {
        sceneDrop_ = false;
        dropWhere([this](const Image& img) { return img.lastUsed < sceneFrame_; });
        fonts_.Trim(0, sceneFrame_);
        freed_ = std::max(freed_, kTrimFrom);  // and the old scene's objects
    }
    std::size_t bytes = CachedBytes();
    if (text_.size() + sprites_.size() > kCacheMark || bytes > kCacheBytes / 2) {
        dropWhere([this](const Image& img) { return img.lastUsed + kKeepFrames < frame_; });
        bytes = CachedBytes();
    }
    fonts_.Trim(kFontsKept, frame_);
    if (bytes <= kCacheBytes) return;
    struct Entry {
        std::uint64_t used;
        bool text;
        const std::string* key;
    };
    std::vector<Entry> order;
    for (auto& [k, img] : sprites_)
        if (img.lastUsed < frame_) order.push_back({img.lastUsed, false, &k});
    for (auto& [k, img] : text_)
        if (img.lastUsed < frame_) order.push_back({img.lastUsed, true, &k});
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    std::vector<std::pair<bool, std::string>> victims;
    for (const Entry& e : order) {
        if (bytes <= kCacheBytes) break;
        auto& cache = e.text ? text_ : sprites_;
        auto it = cache.find(*e.key);
        bytes -= std::min(bytes, it->second.Bytes() + it->first.capacity());
        victims.emplace_back(e.text, *e.key);
    }
    for (auto& [text, key] : victims) {
        auto& cache = text ? text_ : sprites_;
        auto it = cache.find(key);
        if (it != cache.end()) Erase(cache, it);
    }
}

}  // namespace engine::sdl
