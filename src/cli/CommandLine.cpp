/*
 * Turns the exporter's argument list into a CommandLine, and holds the usage texts shown on an
 * error or with --help. ParseCommandLine walks the arguments once. Plain words, "-" and anything
 * after "--" become projects, and the flags set booleans. An option that takes a value gets it
 * after '=', glued to "-j", or from the next argument, and SetOption checks and stores it. The
 * first bad argument ends the parse with a one-line reason through Fail, and a later argument is
 * not looked at.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "io/ShownName.h"

const char kSynopsis[] =
    "usage: velmor-report [PROJECT.vlm|- ...] [--select LIST] [-o OUTPUT] [--save FILE.vlm]\n"
    "                     [--force] [--format pdf|svg|png|txt|json] [--pdf-engine velmor|qt]\n"
    "                     [--check] [-j N] [--help]\n";

const char kUsageDetails[] =
    "Writes the calculation report of each project (none: a new project with the defaults;\n"
    "- reads one from standard input). A project file is a regular file of at most 1 MiB.\n"
    "  --select LIST   all, none, or a comma list of concrete,steel,bending,cracks,shear,\n"
    "                  deflection,stirrups,required; overrides the projects' selection\n"
    "                  for this run (the saved project keeps its own)\n"
    "  -o OUTPUT       - for the text on standard output (the default without --save);\n"
    "                  X.txt, X.pdf, X.svg, X.png or X.json by the extension (SVG and PNG\n"
    "                  write one file per page: X-1.png, X-2.png ...); DIR/ writes\n"
    "                  DIR/NAME.pdf for each project\n"
    "  --format F      the format, whatever the extension of OUTPUT\n"
    "  --save FILE     writes the project to FILE as the Save command does; refused for a\n"
    "                  project read only in part (a warning says so) unless --force\n"
    "  --force         --save even a project read only in part\n"
    "  --pdf-engine E  velmor (the default): the program's own PDF writer; qt: Qt's\n"
    "                  PDF engine, for comparison\n"
    "  --check         prints one line per project: its number of checks (every check,\n"
    "                  whatever the report prints), the governing one with its\n"
    "                  utilisation, and whether it passed; a project read only in part\n"
    "                  fails; no report is written unless -o is given\n"
    "  -j N, --jobs N  makes the reports on N threads (default: one for each core); the\n"
    "                  files and messages are the same as with -j 1, in the same order\n"
    "An output never replaces an input project (standard input included), nor the --save\n"
    "file a report file; a device or FIFO (/dev/null, /dev/stdout) is written straight\n"
    "through, as text unless --format names another format.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 usage error (an\n"
    "output onto an input project included), 3 (with --check) a project fails a check.\n";

namespace {

// Only options that take a value are named here. Flags (--help, -h, --check, --force) are matched
// before this is asked, so any other name reaching it is an unknown option.
bool TakesValue(std::string_view option) {
  return option == "-o" || option == "--select" || option == "--save" || option == "--format" ||
         option == "--pdf-engine" || option == "-j" || option == "--jobs";
}

// Always returns false, so a caller can return its result in one line; with a null `error` the
// reason is dropped.
bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// An argument in a message: '?' for each byte that is no part of a UTF-8 character.
std::string Quoted(std::string_view argument) { return "\"" + NameAsText(argument) + "\""; }

std::optional<int> NumberOfThreads(std::string_view value) {
  // Digits only: no sign, space or other base.
  int jobs = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
  // from_chars would take a leading '-', so the all-digits test is what refuses "-3", "+4" or "
  // 4". A value too large for int fails with result_out_of_range. "4x" stops short of the end, and
  // "0" parses but is below 1.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
      !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      jobs < 1)
    return std::nullopt;
  return jobs;
}

// `option` has passed TakesValue, so the last branch can only be --select. A repeated option
// replaces its earlier value.
bool SetOption(CommandLine& line, const std::string& option, const std::string& value,
               std::string* error) {
  if (option == "-o") {
    if (value.empty()) return Fail(error, "-o: empty output name");
    line.output = value;
  } else if (option == "--save") {
    if (value.empty()) return Fail(error, "--save: empty file name");
    line.save = value;
  } else if (option == "--format") {
    line.format = ExportFormatNamed(value);
    // Upper-case letters are refused even when ExportFormatNamed accepts them, so only lower-case
    // names pass. The field is set before the test, but a failure ends the whole parse.
    if (!line.format ||
        std::any_of(value.begin(), value.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      return Fail(error, "--format: " + Quoted(value) + " is not one of pdf, svg, png, txt, json");
  } else if (option == "-j" || option == "--jobs") {
    line.jobs = NumberOfThreads(value);
    if (!line.jobs)
      return Fail(error, option + ": " + Quoted(value) + " is not a number of threads (1 or more)");
  } else if (option == "--pdf-engine") {
    const std::optional<PdfEngine> engine = PdfEngineNamed(value);
    if (!engine) return Fail(error, "--pdf-engine: " + Quoted(value) + " is not one of velmor, qt");
    line.pdfEngine = *engine;
  } else {
    // ParseReportSelection writes its own reason into `error`.
    line.select = ParseReportSelection(value, error);
    if (!line.select) return false;
  }
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
  CommandLine line;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is standard input, a project like any word not starting with '-'; after "--" even
    // "-x" is a project.
    if (optionsEnded || !arg.starts_with('-') || arg == "-") {
      line.projects.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      line.help = true;
      continue;
    }
    if (arg == "--check") {
      line.check = true;
      continue;
    }
    if (arg == "--force") {
      line.force = true;
      continue;
    }
    // "--select=all" as well as "--select all".
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    std::string option = arg.substr(0, equals);
    std::string value;
    bool hasValue = equals != std::string::npos;
    if (hasValue) value = arg.substr(equals + 1);
    // "-j4" as well as "-j 4".
    if (arg.starts_with("-j") && arg.size() > 2 && !arg.starts_with("--")) {
      option = "-j";
      value = arg.substr(2);
      hasValue = true;
    }
    if (!TakesValue(option)) {
      Fail(error, "unknown option " + Quoted(arg));
      return std::nullopt;
    }
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        Fail(error, option + " needs a value");
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like: "-o --check" names the output
      // "--check".
      value = args[++i];
    }
    if (!SetOption(line, option, value, error)) return std::nullopt;
  }
  // Standard input holds one project, so "-" named twice is refused, including once after "--".
  if (std::count(line.projects.begin(), line.projects.end(), "-") > 1) {
    Fail(error, "standard input (-) holds one project; name it once");
    return std::nullopt;
  }
  return line;
}
