// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapPicture.h"

#include "map/MapPainter.h"
#include "map/RecordingCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// The rows about a run of strips drawn again, beyond those a painter's clip smooths apart.
constexpr int SpareRows = 8;
// A long drawing of many strips is shared out between this many threads at most, each drawing
// strips of its own; a short one costs less than starting them.
constexpr size_t MostThreads = 4;
constexpr size_t StripsAThread = 6;
constexpr size_t PointsAThread = 1 << 14;

struct Run {
    int top, bottom; // rows
};

// The runs of strips whose fingerprints changed; every strip when there is nothing before.
std::vector<Run> ChangedRuns(const std::vector<uint64_t>& prints, const MapPicture* before,
                             int height) {
    const auto changed = [&](size_t k) { return !before || before->prints[k] != prints[k]; };
    std::vector<Run> runs;
    for (size_t k = 0; k < prints.size(); ++k) {
        if (!changed(k))
            continue;
        const int top = int(k) * MapPicture::Strip;
        const int bottom = std::min(height, top + MapPicture::Strip);
        if (!runs.empty() && runs.back().bottom == top)
            runs.back().bottom = bottom;
        else
            runs.push_back({top, bottom});
    }
    return runs;
}

// Runs cut into pieces of `rows`, so that threads may share them out.
std::vector<Run> Pieces(const std::vector<Run>& runs, int rows) {
    std::vector<Run> pieces;
    for (const Run& run : runs)
        for (int top = run.top; top < run.bottom; top += rows)
            pieces.push_back({top, std::min(run.bottom, top + rows)});
    return pieces;
}

// A painter cut off at a clip's edge smooths the rows next to it a shade apart from the whole:
// each run is drawn with rows to spare about it in an image aside, and only its own rows are
// copied into `bits`.
void DrawRuns(const RecordingCanvas& drawing, const std::vector<Run>& runs, QImage& aside,
              uchar* bits, qsizetype bytesPerLine) {
    const double ratio = aside.devicePixelRatio();
    QPainter painter(&aside);
    for (const Run& run : runs) {
        const int top = run.top - SpareRows, bottom = run.bottom + SpareRows;
        drawing.Replay(painter,
                       QRectF(0, top / ratio, aside.width() / ratio, (bottom - top) / ratio));
        for (int row = run.top; row < run.bottom; ++row)
            std::memcpy(bits + row * bytesPerLine, aside.constScanLine(row), size_t(bytesPerLine));
    }
}

} // namespace

MapPicture DrawPicture(std::shared_ptr<const MapScene> scene, const MapFrame& frame, QSize size,
                       double pixelRatio, const MapLook::Colours& colours, MapPicture before) {
    RecordingCanvas drawing;
    MapPainter::DrawMap(drawing, *scene, frame, colours);
    const QSize device = size * pixelRatio;
    const bool kept = !before.image.isNull() && before.image.size() == device &&
                      before.image.devicePixelRatio() == pixelRatio;
    QImage image =
        kept ? std::move(before.image) : QImage(device, QImage::Format_ARGB32_Premultiplied);
    std::vector<uint64_t> prints = drawing.Fingerprints(device, MapPicture::Strip, pixelRatio);
    const std::vector<Run> runs = ChangedRuns(prints, kept ? &before : nullptr, device.height());
    int drawn = 0;
    for (const Run& run : runs)
        drawn += (run.bottom - run.top + MapPicture::Strip - 1) / MapPicture::Strip;
    const size_t threads = std::min({MostThreads, size_t(drawn) / StripsAThread + 1,
                                     drawing.Points() / PointsAThread + 1,
                                     size_t(std::max(1u, std::thread::hardware_concurrency()))});
    // The threads take a strip each by turns, so that a dense stretch is shared out.
    std::vector<std::vector<Run>> shares(threads);
    if (threads == 1) {
        shares[0] = runs;
    } else {
        const std::vector<Run> pieces = Pieces(runs, MapPicture::Strip);
        for (size_t k = 0; k < pieces.size(); ++k)
            shares[k % threads].push_back(pieces[k]);
    }
    std::vector<QImage> asides;
    for (size_t k = 0; k < threads; ++k) {
        asides.emplace_back(device, QImage::Format_ARGB32_Premultiplied);
        asides.back().setDevicePixelRatio(pixelRatio);
    }
    // Too large to be drawn: no picture, as the window shows none in its place.
    if (image.isNull() ||
        std::any_of(asides.begin(), asides.end(), [](const QImage& a) { return a.isNull(); }))
        return {frame, {}, {}, 0};
    image.setDevicePixelRatio(pixelRatio);
    // The rows are reached before the threads start, as the image is shared until written.
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    {
        // Each helper is waited for as it goes; the shares of those the system would not start
        // are drawn here.
        std::vector<std::jthread> helpers;
        size_t started = 1;
        try {
            for (; started < threads; ++started)
                helpers.emplace_back(DrawRuns, std::cref(drawing), std::cref(shares[started]),
                                     std::ref(asides[started]), bits, bytesPerLine);
        } catch (const std::system_error&) {
        }
        for (size_t k = started; k < threads; ++k)
            DrawRuns(drawing, shares[k], asides[k], bits, bytesPerLine);
        DrawRuns(drawing, shares[0], asides[0], bits, bytesPerLine);
    }
    return {frame, std::move(image), std::move(prints), drawn};
}
