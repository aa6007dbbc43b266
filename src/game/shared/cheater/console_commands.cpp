#include "game/shared/cheater/console_commands.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/log.h"

namespace game {

namespace {

using enum CommandArg;

constexpr std::size_t kMaxLine = 200;
constexpr std::size_t kMaxPositionDigits = 6;
constexpr std::size_t kMaxKeyCodeDigits = 3;
// Bytes of a console line shown in a trace line.
constexpr std::size_t kMaxShown = 120;

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blank-separated words; none when any other character stands in the line.
std::optional<std::vector<std::string>> Words(std::string_view line, std::string& why) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (IsBlank(c)) {
      if (!word.empty()) words.push_back(std::exchange(word, std::string()));
      continue;
    }
    if (!IsWordChar(c)) {
      why =
          fmt::format("the character '{}' is not allowed: only letters, digits, '_' and blanks", c);
      return std::nullopt;
    }
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

const CommandRow* FindSpec(std::string_view name, CommandUser user) {
  const auto& table = ConsoleCommandTable();
  auto it = std::find_if(table.begin(), table.end(), [&](const CommandRow& r) {
    return r.name == name && (r.users & user) != 0;
  });
  return it == table.end() ? nullptr : &*it;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool Digits(const std::string& arg, std::size_t max) {
  return !arg.empty() && arg.size() <= max &&
         std::all_of(arg.begin(), arg.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty when the argument fits its kind, else why not.
std::string CheckArg(CommandArg kind, const std::string& arg, const CommandContext& context) {
  switch (kind) {
    case Event:
      return Contains(context.events, arg) ? ""
                                           : fmt::format("'{}' is not a walkthrough event", arg);
    case Module:
      return Contains(context.modules, arg)
                 ? ""
                 : fmt::format("'{}' is not a module of this chapter", arg);
    case Position: {
      const int n = static_cast<int>(context.events.size());
      if (Digits(arg, kMaxPositionDigits) && std::stoi(arg) >= 1 && std::stoi(arg) <= n) return "";
      return fmt::format("'{}' is not a walkthrough position (1..{})", arg, n);
    }
    case Flag:
      return arg == "0" || arg == "1" ? "" : fmt::format("'{}' is not 0 or 1", arg);
    case KeyCode:
      return Digits(arg, kMaxKeyCodeDigits) ? "" : fmt::format("'{}' is not a key code", arg);
  }
  return "unknown argument kind";
}

}  // namespace

const std::vector<CommandRow>& ConsoleCommandTable() {
  static const std::vector<CommandRow> table = {
      {"Step", {}},
      {"ProgressStep", {}, kConsoleUser | kPhonePanelUser},
      {"ProgressExecute", {Position, Position}},
      {"InsertFastExecuterFunc", {Event}},
      {"AddInGameDoneOrder", {Event}},
      {"GotoRoom", {Module}},
      {"RestartCurrentLevel", {}},
      {"InterfaceSetVisible", {}},
      {"SkipVideo", {}},
      {"SkipDialogCharacter", {}},
      {"SoundOnOff", {}},
      {"ChangeMode", {}},
      {"BotTryStartStop", {}},
      {"TimeWarp", {}},
      {"TimeSlow", {}},
      {"ChangeFontForScreenObjs", {}},
      {"DisableFX_ALL", {}},
      {"DisableFX_GFX_ONLY", {}},
      {"Get_all_collectibles", {}},
      {"Get_all_collectibles2", {}},
      {"ShowAllObjectsWithFonts", {}},
      {"Show_count_ho_without_hint", {}},
      {"Show_count_mg_without_skip", {}},
      {"FPS_lower", {}},
      // What only the hot keys named before.
      {"UnlockBonus", {}},
      {"Skip", {}},
      {"SkipMiniGame", {}},
      {"RevertLastDone", {}},
      {"StepPastTutorials", {}},
      {"CurrentPlace", {}},
      {"SlowMotion", {}},
      {"GotoBonusChapter", {}},
      {"InsertMode", {}},
      {"KeycodesLogging", {}},
      {"TrackShift", {}},
      {"TrackSelect", {}},
      {"TrackTrace", {}},
      {"TrackTurnLeft", {}},
      {"TrackTurnRight", {}},
      {"TrackUp", {}},
      {"TrackDown", {}},
      {"TrackLeft", {}},
      {"TrackRight", {}},
      {"ReviewToggle", {}},
      {"ReviewGrow", {}},
      {"ReviewShrink", {}},
      // The phone panel's own, besides the progress step above.
      {"HintReady", {}, kPhonePanelUser},
      {"ChapterJump", {KeyCode}, kPhonePanelUser},
      {"FinishGame", {}, kPhonePanelUser},
      {"NativeDrag", {Flag}, kPhonePanelUser},
      {"TogglePanel", {}, kPhonePanelUser},
      {"ShowRooms", {}, kPhonePanelUser},
      {"ShowProgress", {}, kPhonePanelUser},
  };
  return table;
}

std::string ConsoleTextForTrace(std::string_view text) {
  if (text.size() <= kMaxShown) return platform::ForTrace(text);
  std::size_t cut = kMaxShown;
  // Never half a UTF-8 character: back off over its continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}...({} bytes)", platform::ForTrace(text.substr(0, cut)), text.size());
}

std::string ConsoleRefusalLine(std::string_view line, std::string_view why) {
  return fmt::format("ERROR console can't execute '{}': {}", ConsoleTextForTrace(line),
                     platform::ForTrace(why));
}

ParsedCommand ParseConsoleLine(std::string_view line, const CommandContext& context) {
  ParsedCommand parsed;
  if (line.size() > kMaxLine) {
    parsed.why = fmt::format("the line is longer than {} characters", kMaxLine);
    return parsed;
  }
  const std::optional<std::vector<std::string>> words = Words(line, parsed.why);
  if (!words) return parsed;
  if (words->empty()) {
    parsed.why = "the line is empty";
    return parsed;
  }
  const CommandRow* row = FindSpec(words->front(), context.user);
  if (!row) {
    parsed.why = fmt::format("'{}' is not a console command", words->front());
    return parsed;
  }
  const std::vector<std::string> args(words->begin() + 1, words->end());
  if (args.size() != row->args.size()) {
    parsed.why =
        fmt::format("{} takes {} argument(s), not {}", row->name, row->args.size(), args.size());
    return parsed;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    parsed.why = CheckArg(row->args[i], args[i], context);
    if (!parsed.why.empty()) return parsed;
  }
  parsed.command = ConsoleCommand{std::string(row->name), args};
  return parsed;
}

}  // namespace game

#endif  // HOG_CHEATS
