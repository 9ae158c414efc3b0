#pragma once
// The program: sets up the data folder, the log, the assets and the display, registers component types
// and scenes, then runs the frame loop until the window closes or the headless run has its frames.
#include "app/CommandLine.h"
#include "app/RunReport.h"
#include "app/Settings.h"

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
    bool Setup();
    int ValidateContent();
    void Loop();
    void HandleEvent(const SDL_Event& e);
    void EnterBackground();
    void SaveProgress();
    void SaveScreenshotToDataFolder();
    void PrintReport();
    void ApplyRunSelection();
    double PlannedSeconds() const;
    bool Finished() const;

    Options options_;
    Settings settings_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
    bool quit_ = false;
    long long frames_ = 0;
    double simulated_ = 0.0;
    bool screenshotRequested_ = false;
    RunReport report_;
};

}  // namespace hl
