// The UI's per-frame cost on a generated canvas of N panels (each an image and a text, in rows
// of nested groups): a steady frame (layout checks and the painter finding nothing changed), and
// a frame where one text changes (the draw list is built again).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/draw/UiPainter.h"

using namespace platform;

namespace {

struct Screen {
    World world;
    UiPainter painter;
    Text* counter = nullptr;

    explicit Screen(int panels) {
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject* row = nullptr;
        for (int i = 0; i < panels; ++i) {
            if (i % 10 == 0) {
                row = &world.CreateObject("Row", &canvas);
                auto& rect = row->AddComponent<RectTransform>();
                rect.SetAnchorMin({0, 0});
                rect.SetAnchorMax({1, 0});
                rect.SetSizeDelta({0, 150});
            }
            SceneObject& panel = world.CreateObject("Panel", row);
            panel.AddComponent<RectTransform>().SetAnchoredPosition(
                {100.0f * static_cast<float>(i % 10), 0.0f});
            panel.AddComponent<Image>().SetCornerRadius(12);
            SceneObject& label = world.CreateObject("Label", &panel);
            auto& rect = label.AddComponent<RectTransform>();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
            counter = &label.AddComponent<Text>();
            counter->SetText("LV. " + std::to_string(i));
        }
        world.Frame();
        painter.BuildUiDrawList(world);
    }
};

void BM_UiSteadyFrame(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.world.Frame();
        benchmark::DoNotOptimize(screen.painter.BuildUiDrawList(screen.world).Revision);
    }
}
BENCHMARK(BM_UiSteadyFrame)->Arg(20)->Arg(200);

void BM_UiFrameWithAChangedText(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        screen.counter->SetText(std::to_string(++n % 1000));
        screen.world.Frame();
        benchmark::DoNotOptimize(screen.painter.BuildUiDrawList(screen.world).Revision);
    }
}
BENCHMARK(BM_UiFrameWithAChangedText)->Arg(20)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
