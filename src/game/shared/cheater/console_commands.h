#pragma once
// The console's command line, read strictly and never evaluated: a command
// name from a fixed table, then blank-separated arguments of [A-Za-z0-9_]
// in the exact count the command takes, each checked against the running
// chapter (an event of the walkthrough, a module of the chapter, a position
// of the walkthrough).
#ifdef HOG_CHEATS

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class CommandArg { Position, Event, Module };

struct CommandRow {
  std::string_view name;
  std::vector<CommandArg> args;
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
};

struct ParsedCommand {
  std::optional<ConsoleCommand> command;
  // Why the line was refused; empty when it was taken.
  std::string why;
};

ParsedCommand ParseConsoleLine(std::string_view line, const CommandContext& context);

}  // namespace game

#endif  // HOG_CHEATS
