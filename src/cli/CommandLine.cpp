#include "cli/CommandLine.h"

#include <algorithm>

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

bool TakesValue(const QString& option) {
  return option == QLatin1String("-o") || option == QLatin1String("--select") ||
         option == QLatin1String("--save") || option == QLatin1String("--format") ||
         option == QLatin1String("--pdf-engine") || option == QLatin1String("-j") ||
         option == QLatin1String("--jobs");
}

bool Fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

bool SetOption(CommandLine& line, const QString& option, const QString& value, QString* error) {
  if (option == QLatin1String("-o")) {
    if (value.isEmpty()) return Fail(error, QStringLiteral("-o: empty output name"));
    line.output = value;
  } else if (option == QLatin1String("--save")) {
    if (value.isEmpty()) return Fail(error, QStringLiteral("--save: empty file name"));
    line.save = value;
  } else if (option == QLatin1String("--format")) {
    line.format = ExportFormatNamed(value);
    if (!line.format || value != value.toLower())
      return Fail(
          error,
          QStringLiteral("--format: \"%1\" is not one of pdf, svg, png, txt, json").arg(value));
  } else if (option == QLatin1String("-j") || option == QLatin1String("--jobs")) {
    bool number = false;
    const int jobs = value.toInt(&number);
    // Digits only: no sign, space or other base.
    const bool digits =
        std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    if (!number || !digits || jobs < 1)
      return Fail(
          error,
          QStringLiteral("%1: \"%2\" is not a number of threads (1 or more)").arg(option, value));
    line.jobs = jobs;
  } else if (option == QLatin1String("--pdf-engine")) {
    const std::optional<PdfEngine> engine = PdfEngineNamed(value);
    if (!engine)
      return Fail(error,
                  QStringLiteral("--pdf-engine: \"%1\" is not one of velmor, qt").arg(value));
    line.pdfEngine = *engine;
  } else {
    line.select = ParseReportSelection(value, error);
    if (!line.select) return false;
  }
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& args, QString* error) {
  CommandLine line;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
      line.projects << arg;
      continue;
    }
    if (arg == QLatin1String("--")) {
      optionsEnded = true;
      continue;
    }
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      line.help = true;
      continue;
    }
    if (arg == QLatin1String("--check")) {
      line.check = true;
      continue;
    }
    if (arg == QLatin1String("--force")) {
      line.force = true;
      continue;
    }
    // "--select=all" as well as "--select all".
    const qsizetype equals =
        arg.startsWith(QLatin1String("--")) ? arg.indexOf(QLatin1Char('=')) : -1;
    QString option = equals < 0 ? arg : arg.left(equals);
    QString value;
    bool hasValue = equals >= 0;
    if (hasValue) value = arg.mid(equals + 1);
    // "-j4" as well as "-j 4".
    if (arg.startsWith(QLatin1String("-j")) && arg.size() > 2 &&
        !arg.startsWith(QLatin1String("--"))) {
      option = QStringLiteral("-j");
      value = arg.mid(2);
      hasValue = true;
    }
    if (!TakesValue(option)) {
      Fail(error, QStringLiteral("unknown option \"%1\"").arg(arg));
      return std::nullopt;
    }
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        Fail(error, QStringLiteral("%1 needs a value").arg(option));
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!SetOption(line, option, value, error)) return std::nullopt;
  }
  if (line.projects.count(QStringLiteral("-")) > 1) {
    Fail(error, QStringLiteral("standard input (-) holds one project; name it once"));
    return std::nullopt;
  }
  return line;
}
