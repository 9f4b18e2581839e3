// Test doubles for the platform: scripted dialogs, a recording shell and
// sleeper, and the real file system with a chosen program path.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/Sleeper.h"
#include "platform/posix/PosixFileSystem.h"

namespace dv {

class FakeSleeper : public Sleeper {
 public:
  void sleep(int ms) override {
    waits.push_back(ms);
    if (onSleep) onSleep(ms);
  }
  std::vector<int> waits;
  std::function<void(int)> onSleep;  // lets a test act "while" the command waits
};

class FakeShell : public Shell {
 public:
  struct Call {
    WindowHandle owner;
    std::string operation, file, parameters, directory;
    int show;
  };
  int execute(WindowHandle owner, const std::string& op, const std::string& file, const std::string& params,
              const std::string& dir, int show) override {
    calls.push_back({owner, op, file, params, dir, show});
    return result;
  }
  std::vector<Call> calls;
  int result = 42;
};

// Each dialog answers from its queue; an empty queue means cancel.
class FakeDialogs : public Dialogs {
 public:
  std::optional<Text> chooseFolder(const Text& prompt, const Text& preselect) override {
    log.push_back(u"folder:" + prompt + u"|" + preselect);
    return pop(folders);
  }
  std::optional<Text> saveFile(const SaveDialogRequest& r) override {
    saveRequests.push_back(r);
    return pop(saveAnswers);
  }
  int question(const Text& caption, const Text& text) override {
    log.push_back(u"question:" + caption + u"|" + text);
    if (answers.empty()) return kAnswerCancel;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<Text> inputBox(const Text& caption, const Text& prompt, int maxLength) override {
    log.push_back(u"input:" + caption + u"|" + prompt + u"|" + decimal(maxLength));
    return pop(inputs);
  }
  void message(const Text& caption, const Text& text) override { messages.push_back(caption + u"|" + text); }
  void errorBox(const Text& caption, const Text& text) override { errors.push_back(caption + u"|" + text); }

  std::deque<std::optional<Text>> folders, saveAnswers, inputs;
  std::deque<int> answers;
  std::vector<SaveDialogRequest> saveRequests;
  std::vector<Text> log, messages, errors;

 private:
  static std::optional<Text> pop(std::deque<std::optional<Text>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

// The real file system, with a program path a test chooses.
class FakeFileSystem : public PosixFileSystem {
 public:
  Text programPath() override { return program; }
  Text program = u"/opt/dossivue/Dossivue";
};

// All the doubles at once, and the Platform a command takes over them.
struct FakePlatform {
  FakeFileSystem fs;
  FakeDialogs dialogs;
  FakeShell shell;
  FakeSleeper sleeper;
  Platform platform{fs, dialogs, shell, sleeper};
};

}  // namespace dv
