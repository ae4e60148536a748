// Import speed of the DXF reader on a drawing with many candidate points on the chosen
// layers, against ezdxf's readfile of the same file measured in the same run.
//
// The drawing: polylines of 50 vertices on layer "1" and single lines on layer "0" (the
// chosen layers), half of the candidate points each, all points distinct, plus polylines
// on a layer that is not chosen. Counters: "points", "lines", and, when /usr/bin/python3
// has ezdxf, "ezdxf_readfile_s" and "times_faster_than_ezdxf" (the ratio of ezdxf's
// readfile time to the mean import time).
//
// Beside it, one drawing in three spellings of its layer names: a ground line of 99,000
// vertices on 地表線 and 200,000 lines taking seven Japanese layers in turn (four of them
// chosen), as release 12 in the Japanese code page, as release 2018 in UTF-8 and as release
// 2000 with each Japanese character a \U+XXXX escape. The entities are alike, so that the
// three differ in how their names read alone. Goal: the two Unicode spellings within 1.10 of
// the code page's in processor time (each distinct name is read once a drawing).

#include "DxfSampleDrawing.h"
#include "DxfTestFiles.h"
#include "RecordingDocument.h"

#include "common/dxf/CDxfReader.h"
#include "common/dxf/CDxfWriter.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/RecordingSink.h"

#include <benchmark/benchmark.h>
#include <cmath>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kVerticesPerPolyline = 50;
constexpr int kSkippedPolylines = 200;

// Scattered, distinct coordinates: point i of the drawing on a 0.37-unit lattice,
// shuffled by a multiplicative hash so that neighbours in the file are far apart.
void PointAt(int i, double& x, double& y) {
    unsigned int h = static_cast<unsigned int>(i) * 2654435761U;
    x = (h % 1000U) * 0.37 + (i % 7) * 0.05;
    y = std::floor(i / 1000.0) * 0.37 + ((h >> 10) % 13) * 0.011;
}

void WriteEntities(CDxfWriter& writer, int candidatePoints) {
    int next = 0;
    std::vector<double> xs(kVerticesPerPolyline);
    std::vector<double> ys(kVerticesPerPolyline);
    writer.SetLayerName("1");
    for (int polyline = 0; polyline < candidatePoints / 2 / kVerticesPerPolyline; ++polyline) {
        for (int v = 0; v < kVerticesPerPolyline; ++v) {
            PointAt(next++, xs[v], ys[v]);
        }
        writer.WritePolyline(xs.data(), ys.data(), kVerticesPerPolyline, 1, 0, 3);
    }
    for (int line = 0; line < candidatePoints / 4; ++line) {
        double x1, y1, x2, y2;
        PointAt(next++, x1, y1);
        PointAt(next++, x2, y2);
        writer.WriteLineXY(x1, y1, x2, y2, 1, 0, 5);
    }
    writer.SetLayerName("OTHER");
    for (int polyline = 0; polyline < kSkippedPolylines; ++polyline) {
        for (int v = 0; v < kVerticesPerPolyline; ++v) {
            PointAt(polyline * kVerticesPerPolyline + v, xs[v], ys[v]);
        }
        writer.WritePolyline(xs.data(), ys.data(), kVerticesPerPolyline, 1, 0, 1);
    }
}

// The drawing with this many candidate points, written once per process.
const std::string& Drawing(int candidatePoints) {
    static std::map<int, std::string> paths;
    auto found = paths.find(candidatePoints);
    if (found != paths.end()) {
        return found->second;
    }
    std::string path = dxftest::OutputPath("points-" + std::to_string(candidatePoints) + ".dxf");
    dxftest::WriteDxfFile(path, dxftest::DxfFileShape{0, 0.0, 0.0, 400.0, 400.0},
                          [&](CDxfWriter& writer) { WriteEntities(writer, candidatePoints); });
    return paths.emplace(candidatePoints, path).first->second;
}

// Seconds that ezdxf's readfile takes on the file (the interpreter's start and the
// import of ezdxf not counted), or a negative value when it cannot be measured.
double EzdxfReadfileSeconds(const std::string& path) {
    std::string command = "/usr/bin/python3 -c 'import sys, time, ezdxf; t = time.perf_counter(); "
                          "ezdxf.readfile(sys.argv[1]); print(time.perf_counter() - t)' '" +
                          path + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return -1.0;
    }
    char buffer[128] = {};
    bool read = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    int status = ::pclose(pipe);
    double seconds = -1.0;
    if (!read || status != 0 || !platform::ScanDouble(buffer, seconds)) {
        return -1.0;
    }
    return seconds;
}

void ImportOnce(const std::string& path, const CDxfImportSettings& settings, benchmark::State& state) {
    dxftest::RecordingDocument document;
    document.settings = settings;
    CDxfReader reader(document);
    if (reader.ImportDxf(path.c_str()) != 1) {
        state.SkipWithError("the import failed");
    }
    state.counters["points"] = document.GetPointCount();
    state.counters["lines"] = document.GetLineCount();
}

void BM_ImportCandidatePoints(benchmark::State& state) {
    platform::RecordingSink sink;
    const int candidatePoints = static_cast<int>(state.range(0));
    const std::string& path = Drawing(candidatePoints);
    CDxfImportSettings settings;
    settings.samePointDistance = 0.001;
    settings.layerLists[0] = {CString("1")};
    settings.layerLists[1] = {CString("0")};
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ImportOnce(path, settings, state);
    }
    double importSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    if (state.range(1) != 0) {
        // Measured once: the benchmark body runs several times while it picks the iteration count.
        static const double ezdxfSeconds = EzdxfReadfileSeconds(path);
        if (ezdxfSeconds > 0.0) {
            state.counters["ezdxf_readfile_s"] = ezdxfSeconds;
            state.counters["times_faster_than_ezdxf"] = ezdxfSeconds / importSeconds;
        } else {
            state.SetLabel("ezdxf not measured (/usr/bin/python3 without ezdxf?)");
        }
    }
}

// Second argument: 1 measures ezdxf on the same file.
BENCHMARK(BM_ImportCandidatePoints)
    ->Args({25000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

enum class Spelling { kR12Cp932, kR2018Utf8, kR2000Escapes };

constexpr int kGroundVertices = 99000;
constexpr int kLayerLines = 200000;
const char8_t kGroundLayer[] = u8"地表線";
const char8_t* const kLineLayers[] = {u8"表土",   u8"砂質土", u8"粘性土", u8"礫質土",
                                      u8"風化岩", u8"軟岩",   u8"硬岩"};
constexpr int kLineLayerCount = static_cast<int>(std::size(kLineLayers));
constexpr int kChosenLineLayers = 4; // the first ones; the lines of the others are passed over

// The name as the drawing of that spelling holds it.
std::string Spelled(const char8_t* name, Spelling spelling) {
    std::string cp932 = platform::Utf8ToCp932(name);
    if (spelling == Spelling::kR12Cp932) {
        return cp932;
    }
    if (spelling == Spelling::kR2018Utf8) {
        return reinterpret_cast<const char*>(name);
    }
    std::string escaped;
    for (const char16_t unit : platform::Cp932ToUtf16(cp932)) {
        char escape[16];
        std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(unit));
        escaped += unit < 0x80 ? std::string(1, static_cast<char>(unit)) : std::string(escape);
    }
    return escaped;
}

// Appends groups to a DXF text, each line ended by CR LF as the writers of these releases do.
class GroupText {
public:
    void Add(std::string_view code, std::string_view value) {
        text_.append(code).append("\r\n").append(value).append("\r\n");
    }
    void Add(std::string_view code, double value) {
        char number[32];
        Add(code, std::string_view(number, std::snprintf(number, sizeof number, "%.4f", value)));
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

void AddJapaneseLayerEntities(GroupText& groups, Spelling spelling) {
    const std::string ground = Spelled(kGroundLayer, spelling);
    groups.Add("  0", "POLYLINE");
    groups.Add("  8", ground);
    groups.Add(" 66", "1");
    groups.Add(" 70", "0");
    for (int i = 0; i < kGroundVertices; ++i) {
        const double x = i * 0.1;
        groups.Add("  0", "VERTEX");
        groups.Add("  8", ground);
        groups.Add(" 10", x);
        groups.Add(" 20", 500.0 - 0.02 * x + 8.0 * std::sin(x / 40.0));
        groups.Add(" 30", 0.0);
    }
    groups.Add("  0", "SEQEND");
    groups.Add("  8", ground);
    std::vector<std::string> layers;
    for (const char8_t* name : kLineLayers) {
        layers.push_back(Spelled(name, spelling));
    }
    // Each layer's lines join end to end, one run of segments a layer, 10 units apart.
    for (int i = 0; i < kLayerLines; ++i) {
        const int layer = i % kLineLayerCount;
        const int step = i / kLineLayerCount; // along its layer's run
        const double x = step * 0.2;
        const double y = 100.0 + layer * 10.0;
        groups.Add("  0", "LINE");
        groups.Add("  8", layers[layer]);
        groups.Add(" 10", x);
        groups.Add(" 20", y);
        groups.Add(" 30", 0.0);
        groups.Add(" 11", x + 0.2);
        groups.Add(" 21", y);
        groups.Add(" 31", 0.0);
    }
}

// The drawing in this spelling, written once per process.
const std::string& JapaneseLayerDrawing(Spelling spelling) {
    static std::map<Spelling, std::string> paths;
    if (auto found = paths.find(spelling); found != paths.end()) {
        return found->second;
    }
    static const char* const kVersions[] = {"AC1009", "AC1032", "AC1015"};
    static const char* const kCodePages[] = {"ANSI_932", "ANSI_1252", "ANSI_1252"};
    const auto which = static_cast<std::size_t>(spelling);
    GroupText groups;
    groups.Add("  0", "SECTION");
    groups.Add("  2", "HEADER");
    groups.Add("  9", "$ACADVER");
    groups.Add("  1", kVersions[which]);
    groups.Add("  9", "$DWGCODEPAGE");
    groups.Add("  3", kCodePages[which]);
    groups.Add("  0", "ENDSEC");
    groups.Add("  0", "SECTION");
    groups.Add("  2", "ENTITIES");
    AddJapaneseLayerEntities(groups, spelling);
    groups.Add("  0", "ENDSEC");
    groups.Add("  0", "EOF");
    const std::string path = dxftest::OutputPath("japanese-layers-" + std::to_string(which) + ".dxf");
    std::ofstream(path, std::ios::binary) << groups.Text();
    return paths.emplace(spelling, path).first->second;
}

void BM_ImportJapaneseLayers(benchmark::State& state, Spelling spelling) {
    platform::RecordingSink sink;
    const std::string& path = JapaneseLayerDrawing(spelling);
    CDxfImportSettings settings;
    settings.samePointDistance = 0.001;
    settings.layerLists[0] = {CString(kGroundLayer)};
    for (int layer = 0; layer < kChosenLineLayers; ++layer) {
        settings.layerLists[1].push_back(CString(kLineLayers[layer]));
    }
    for (auto _ : state) {
        ImportOnce(path, settings, state);
    }
}

// Half a second of imports at least: a ratio of 1.10 is not decided by one import.
BENCHMARK_CAPTURE(BM_ImportJapaneseLayers, r12_cp932, Spelling::kR12Cp932)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_ImportJapaneseLayers, r2018_utf8, Spelling::kR2018Utf8)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK_CAPTURE(BM_ImportJapaneseLayers, r2000_escapes, Spelling::kR2000Escapes)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
