#pragma once
// The program: sets up the data folder (and takes its lock), the log, the assets and the display, checks
// the content a run cannot do without, registers component types and scenes, then runs the frame loop
// until the window closes, the headless run has its frames or a signal asks it to stop.
//
// Exit codes: 0 a finished run; 1 missing essentials, no display, or a result that could not be
// written (screenshot, save file); 2 a command line the game cannot honour (bad option or value, a
// level or hero that does not exist, a data folder in use by another game); 128 + the signal's number
// when SIGINT, SIGTERM or SIGHUP ended the run (after saving, as a normal exit does).
#include "app/CommandLine.h"
#include "app/RunReport.h"
#include "app/Settings.h"
#include "platform/engine/DataFolderLock.h"

#include <memory>

union SDL_Event;

namespace hl {

class Engine;
class Display;
class Renderer;

class GameApp {
  public:
    explicit GameApp(Options options);
    ~GameApp();
    // The process exit code.
    int Run();

    // The scene a run starts in when --scene is not given.
    static const char* DefaultScene();
    // Every scene the game can start in (for the command line).
    static std::vector<std::string> SceneNames();

  private:
    // 0 when the program can go on, else its exit code (the reason already shown).
    int Setup();
    int CheckEssentials(const std::string& scene);
    int CheckRunSelection();
    int CheckScreenshotPath();
    // A reason the program cannot start: one line on stderr and, with a window, a message box.
    void Fail(const std::string& message) const;
    int ValidateContent();
    void Loop();
    void HandleEvent(const SDL_Event& e);
    void EnterBackground();
    bool SaveProgress();
    void SaveScreenshotToDataFolder();
    void PrintReport();
    void KeepRunReport(const std::string& scene);
    void NoteRunStart(const std::string& scene);
    void ApplyRunSelection();
    double PlannedSeconds() const;
    // 10 s, or two hours for a run that waits for --until.
    double DefaultHeadlessSeconds() const;
    bool Finished() const;
    bool ReachedUntilLevel() const;

    Options options_;
    Settings settings_;
    DataFolderLock lock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
    bool quit_ = false;
    long long frames_ = 0;
    double simulated_ = 0.0;
    bool screenshotRequested_ = false;
    bool screenshotFailed_ = false;
    RunReport report_;
};

}  // namespace hl
