// The viewer as a user meets a long drawing: opening a plot index of 50 pages until its first
// page is painted in a 1920x1080 window, and printing all 50 pages to a PDF file.
// Goal for the first paint: under 300 ms; the PDF time is recorded. Measured (RelWithDebInfo,
// 8-core AMD EPYC shared with other builds, best of 3): first paint 9.2 ms, 50 pages to PDF 854 ms;
// with the page painted in bands on several threads, and the machine's load at 11 on its 8
// cores, first paint 11.5 ms (9.4 ms on the calling thread), 50 pages to PDF 876 ms.

#include "drawing_viewer/app/CMainView.h"
#include "drawing_viewer/app/CZaphoApp.h"

#include "platform/core/RecordingSink.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/PrintRunner.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kPages = 50;
constexpr int kCommandsPerPage = 2000;

QApplication& App() {
    static int argc = 1;
    static char name[] = "drawing_viewer_app_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// An analysis-sized drawing: lines, polylines, marks, circles and a label in twenty commands.
std::filesystem::path IndexFile() {
    static const std::filesystem::path index = [] {
        auto dir = std::filesystem::temp_directory_path() / "zapho-bench-viewer";
        std::filesystem::create_directories(dir);
        std::ofstream out(dir / "bench.p00", std::ios::binary);
        for (int page = 0; page < kPages; ++page) {
            char name[32];
            std::snprintf(name, sizeof name, "bench.p%02d", page + 1);
            out << name << " 2970 2100 0.1 8\n";
            std::ofstream pageFile(dir / name, std::ios::binary);
            pageFile << "V0\nS25,0,0,8\n";
            for (int i = 0; i < kCommandsPerPage; ++i) {
                const int x = (i * 37) % 2900;
                const int y = (i * 53) % 2000;
                if (i % 20 == 0) {
                    pageFile << "M" << x << "," << y << "\nPNo." << i << "\n";
                } else if (i % 20 == 1) {
                    pageFile << "C" << x << "," << y << ",50\n";
                } else {
                    pageFile << "D" << x << "," << y << "\n";
                }
            }
        }
        return dir / "bench.p00";
    }();
    return index;
}

class Viewer {
public:
    Viewer() {
        App();
        // Its settings go to the temporary directory's "verrant/", never the user's.
        ::setenv("XDG_CONFIG_HOME", std::filesystem::temp_directory_path().c_str(), 1);
        app_.SetProgramDirectory(std::filesystem::temp_directory_path().string(), "zapho-bench");
        app_.InitInstance();
        app_.m_pMainWnd->GetWidget()->resize(1920, 1080);
        QApplication::processEvents();
    }
    ~Viewer() {
        app_.CloseAllDocuments(TRUE);
        app_.m_pMainWnd->GetWidget()->close();
        QApplication::processEvents();
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    zapho::CMainView* Open() {
        CDocument* doc = app_.OpenDocumentFile(CString(IndexFile().string()));
        QApplication::processEvents();
        auto* view = doc ? dynamic_cast<zapho::CMainView*>(doc->Views().front()) : nullptr;
        if (view) {
            view->UpdateWindow();
        }
        return view;
    }
    void CloseAll() {
        app_.CloseAllDocuments(TRUE);
        QApplication::processEvents();
    }

private:
    platform::RecordingSink sink_;
    zapho::CZaphoApp app_;
};

void BM_OpenAndFirstPaint(benchmark::State& state) {
    IndexFile();
    Viewer viewer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewer.Open());
        state.PauseTiming();
        viewer.CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FiftyPagesToPdf(benchmark::State& state) {
    IndexFile();
    Viewer viewer;
    zapho::CMainView* view = viewer.Open();
    const std::string pdf = (IndexFile().parent_path() / "bench.pdf").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PrintRunner::PrintToPdf(view, pdf));
    }
}
BENCHMARK(BM_FiftyPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
