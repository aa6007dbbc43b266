#pragma once
// The console's command line, read strictly and never evaluated: a command
// name from a fixed table, then blank-separated arguments of [A-Za-z0-9_]
// in the exact count the command takes, each checked against the running
// chapter (an event of the walkthrough, a module of the chapter, a position
// of the walkthrough) or its own bounds. The hot keys and the buttons of
// both cheat panels name lines of the same table.
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class CommandArg {
  Position,
  Event,
  Module,
  // 0 or 1.
  Flag,
  // A platform key code (at most three digits).
  KeyCode,
};

// Who runs a command: the console (its line, its keys and its panel's
// buttons) or the phone's cheat panel.
enum CommandUser : unsigned { kConsoleUser = 1u, kPhonePanelUser = 2u };

struct CommandRow {
  std::string_view name;
  std::vector<CommandArg> args;
  unsigned users = kConsoleUser;
};

// The table of commands the line may name.
const std::vector<CommandRow>& ConsoleCommandTable();

struct ConsoleCommand {
  std::string name;
  std::vector<std::string> args;
};

// What the arguments are checked against.
struct CommandContext {
  const std::vector<std::string>& events;
  const std::vector<std::string>& modules;
  // Only the commands of this user are taken.
  CommandUser user = kConsoleUser;
};

struct ParsedCommand {
  std::optional<ConsoleCommand> command;
  // Why the line was refused; empty when it was taken.
  std::string why;
};

ParsedCommand ParseConsoleLine(std::string_view line, const CommandContext& context);

// Console text as it may stand in a trace line: cut to a bounded length (on a
// character boundary, the cut marked with the full length) and escaped, so a
// hostile line can neither forge log lines nor fill the log.
std::string ConsoleTextForTrace(std::string_view text);
// The one trace line of a refused console line.
std::string ConsoleRefusalLine(std::string_view line, std::string_view why);

}  // namespace game

#endif  // HOG_CHEATS
