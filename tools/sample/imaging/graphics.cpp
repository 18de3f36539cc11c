/*
 * Lays out line drawings in pixels, y downwards, as lists of pens that DrawStrokes turns into
 * images. Write appends a word to such a list from a table of letters, each made of paths in a
 * unit cell; both pictures use it for their text, beside strokes of their own.
 */
#include "sample/imaging/graphics.h"

#include <map>

#include "sample/imaging/strokes.h"

namespace corvane::sample {
namespace {

void Write(std::vector<Pen>& strokes, std::string_view text, vec2 centre, vec2 letterSize, float radius) {
    static const std::map<char, std::vector<Path>> Letters{
        {'A', {{{0, 1}, {0.5, 0}, {1, 1}}}},
        {'D', {RoundCorners({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.4f, false), {{0, 0}, {0, 1}}}},
        {'E', {{{0, 0}, {1, 0}}, {{0, 0.5}, {0.85, 0.5}}, {{0, 1}, {1, 1}}}},
        {'H', {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0.5}, {1, 0.5}}}},
        {'L', {{{0, 0}, {0, 1}, {0.95, 1}}}},
        {'N', {{{0, 1}, {0, 0}, {1, 1}, {1, 0}}}},
        {'P', {RoundCorners({{0, 0}, {1, 0}, {1, 0.56}, {0, 0.56}}, 0.25f, false), {{0, 0}, {0, 1}}}},
        {'R',
         {RoundCorners({{0, 0}, {1, 0}, {1, 0.56}, {0, 0.56}}, 0.25f, false),
          {{0, 0}, {0, 1}},
          {{0.55, 0.56}, {1, 1}}}},
        {'V', {{{0, 0}, {0.5, 1}, {1, 0}}}},
        {'Z', {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
    };
    constexpr float Pitch = 1.5f;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cells are 1.5 letters apart and centred: three letters start at -2, -0.5 and 1.
        const vec2 origin{(float(i) - float(text.size() - 1) / 2) * Pitch - 0.5f, -0.5f};
        // Copied, because the table is shared by later calls. `at` throws for a letter that it
        // lacks.
        for (Path line : Letters.at(text[i])) {
            for (vec2& point : line) point = centre + (origin + point) * letterSize;
            strokes.push_back({line, radius});
        }
    }
}

}  // namespace

Image Logo(const Path& halfEmblem, std::string_view name) {
    std::vector<Pen> strokes;
    for (const float side : {1.f, -1.f}) {
        Pen& pen = strokes.emplace_back(Pen{halfEmblem, 5});
        // The emblem's y points up, and one unit becomes 1600 pixels: (0.02, 0.01) lands at (288,
        // 70), and at (224, 70) for the other side.
        for (vec2& point : pen.Line) point = vec2(256, 86) + 1600.f * vec2(side, -1) * point;
    }
    // Long names get narrower letters: 4 letters keep 62 pixels each, 6 get 50 and span 425 of the
    // 512.
    const float width = std::min(62.f, 300.f / float(name.size()));
    Write(strokes, name, {256, 176}, {width, 42}, 4);
    return DrawStrokes(512, 256, vec4(0), strokes);
}

// Seen by the driver, who sits behind its left end: a dial, a map and a media player.
Image DashboardDisplay(float journey) {
    const vec3 accent{0.1, 0.55, 1}, dim{0.02, 0.028, 0.04}, grey{0.3, 0.33, 0.38};
    const vec2 dial{170, 138};
    const float speed = Ease(0, 0.45f, journey) * Ease(1, 0.6f, journey);
    const Path route = Subdivide(RoundCorners({{548, 210}, {560, 79}, {650, 90}, {658, 36}}, 14, false), 2);
    const Path behind = Beginning(route, Ease(0, 1, journey));
    // Dim tracks come before the accents that cover part of them. The dial runs from 0.8 to 2.2
    // pi; a speed of 0 leaves a stub of 0.06 pi, and a speed of 1 stops at 2.11 pi.
    std::vector<Pen> strokes{
        {Arc(dial, 96, 0.8f * Pi, 2.2f * Pi), 6, dim},
        {Arc(dial, 96, 0.8f * Pi, (0.86f + 1.25f * speed) * Pi), 6, accent},
        {{{400, 60}, {700, 96}}, 4, dim},
        {{{390, 190}, {560, 160}, {710, 200}}, 4, dim},
        {{{470, 24}, {440, 232}}, 4, dim},
        {{{660, 24}, {630, 232}}, 4, dim},
        {route, 5, accent},
        {behind, 5, grey},
        {{behind.back(), behind.back() + 0.1f}, 11},
        {{{790, 70}, {940, 70}}, 7},
        {{{790, 102}, {890, 102}}, 4, grey},
        {{{790, 150}, {980, 150}}, 3, dim},
        {{{790, 150}, {850 + 110 * journey, 150}}, 3, accent},
        {{{876, 184}, {900, 198}, {876, 212}, {876, 184}}, 3},
    };
    // Steps of 0.1 pi make 15 ticks, which end where the dial's arc does.
    for (int tick = 0; tick <= 14; ++tick) {
        const vec2 way = OnCircle((0.8f + 0.1f * float(tick)) * Pi);
        strokes.push_back({{dial + 72.f * way, dial + 80.f * way}, 1.2f, grey});
    }
    Write(strokes, journey > 0 ? "D" : "P", dial, {36, 48}, 4);
    return DrawStrokes(1024, 256, {0.002, 0.003, 0.006, 1}, strokes);
}

}  // namespace corvane::sample
