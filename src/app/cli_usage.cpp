/*
 * Builds teebrook-cli's one help document as a single constant: the program name and summary, the
 * synopsis, a description, option and command sections grouped by purpose, the exit statuses, a
 * note on the data folder's files and a cross-reference. Each section pairs a command form with
 * its explanation, followed by a closing note; only Results has a non-empty note, which explains
 * the printer and display channels. Long texts carry their own line breaks as embedded newlines,
 * so each line of an entry stays short.
 */
#include "app/cli_usage.h"

namespace teebrook::cli {

// A function-local static is built once, on the first call (thread-safe since C++11), and every
// later call gets that same object. The wording here has to track the code it describes. The
// synopsis matches the first line of kUsageLine. The "status FILE --reverse N,..." form matches
// the usage message that the status command throws. The four exit statuses are those of kDone,
// kRefused, kUsage and kLocked. The default data folder is named both under Options and in the
// closing note, so a change of default needs both.
const HelpDoc& cliHelp() {
  static const HelpDoc doc{
      "teebrook-cli",
      "Teebrook from the command line: scripting and exports",
      "[--data DIR] [--date MM-DD-YYYY] [--seed N] COMMAND [ARGS]",
      "Runs Teebrook's commands on a data folder. It is the same program as the desktop program\n"
      "teebrook, for scripting, exports of reports to text, CSV and PDF, and tests: a command on a\n"
      "tournament file works as the desktop program does after that file was opened, and takes the same\n"
      "lock on the data folder.",
      {
          {"Options",
           {
               {"--data DIR", "the data folder (default: the per-user folder ~/.local/share/Teebrook)"},
               {"--date MM-DD-YYYY", "fixes today's date (score dates, report titles)"},
               {"--seed N", "fixes the random generator (random groupings)"},
               {"--help", "shows this text and exits"},
               {"--version", "shows the version and exits"},
           },
           ""},
          {"Data",
           {
               {"init",
                "starts up on the data folder: creates the settings and course files and applies\n"
                "the start defaults"},
               {"dump settings | dump courses | dump players FILE", "the records as JSON"},
               {"settings set FIELD=VALUE ...",
                "sets settings fields by their record names (flightLimits=9,18,... sets a whole\n"
                "list, flightLimits[2]=27 one element)"},
               {"demo [--players N] [--rounds R]",
                "fills an empty data folder with a generated league: R rounds of the season (12\n"
                "unless given) recorded through the reset for the next round, with the whole league\n"
                "in a round robin, and this week's round"},
               {"backup DIR [FILE]",
                "copies the settings, the courses and FILE (without FILE every tournament file) to DIR"},
               {"restore DIR FILE | restore --snapshot NAME FILE",
                "puts the settings, the courses and FILE back from DIR or from a snapshot"},
               {"snapshots list", "the snapshots kept before each reset and restore, newest first"},
           },
           ""},
          {"Scores",
           {
               {"score FILE N --holes H1,...,H18 | score FILE N --total T",
                "saves player N's round as score entry does (an empty or 0 hole is not played)"},
               {"clear-score FILE N", "clears player N's round"},
               {"reset FILE [--add] [--clear] [--update] [--season]",
                "the reset for the next round: adds the round to the season, clears the scores\n"
                "(posting them to the handicap histories with --update, unless neither handicaps\n"
                "nor statistics are kept), clears the season"},
               {"stats FILE N [--fairways A] [--greens B] [--sand C] [--putts D]",
                "saves player N's round statistics (0 to 999 each); a total not given keeps its value"},
               {"history FILE N | history FILE N --row R\n"
                "(--score S [--putts P] | --putts P | --remove)",
                "player N's 20 history rows as JSON, or an edit of one row: a new score or putts\n"
                "(the differential, index and handicap follow), or the row removed"},
               {"graph FILE N [--series 1..5] --out PATH.png|PATH.svg",
                "player N's history graph as an image: 1 differentials (the default), 2 fairways\n"
                "hit, 3 sand saves, 4 greens in regulation, 5 putts"},
           },
           ""},
          {"Setup",
           {
               {"course add NAME | course edit N | course delete N | course list",
                "course settings; flags --men-pars, --men-si, --ladies-pars, --ladies-si (18\n"
                "comma-separated numbers), --men-rating, --men-slope, --ladies-rating, --ladies-slope"},
               {"tournament new NAME [--course N] | tournament open FILE [--course N]",
                "creates a tournament file (the completed name is printed), or opens one with a\n"
                "course attached"},
               {"tournament list | tournament delete NAME", "the tournament files of the data folder"},
           },
           ""},
          {"Players",
           {
               {"player add FILE | player edit FILE N | player delete FILE N",
                "the roster; flags --last, --first, --index, --handicap, --flight, --sex man|lady,\n"
                "--competing yes|no, --street, --city, --zip, --phone, --home-course"},
               {"import players FILE CSV",
                "one player per CSV row; the header row names the player flags\n"
                "without dashes"},
               {"flights FILE --auto N | flights FILE --manual | flights FILE --limits L1,...,L9",
                "flights by Auto Set, by the limits, or the limits themselves"},
               {"status FILE --reverse N,...", "turns the competition status of those players"},
               {"group FILE --method handicap|random|robin|multi-a|multi-d|mixed [--size 2|3|4]\n"
                "[--mode standard|man-lady] [--robin-size N] [--robin-round R]",
                "groups the players by one of the automatic methods"},
               {"group FILE --place N --group G | group FILE --remove N | group FILE --clear",
                "puts player N into the first free position of group G, takes him out again, or clears\n"
                "every group"},
               {"grouplist FILE [--channel printer|display] [--out PATH]", "the group list with tee times"},
           },
           ""},
          {"Results",
           {
               {"report FILE --competition standard|callaway|skins|quota|hidden|bestball|robin\n"
                "--sort gross|net|gross-net --grouping individual|group|multi --flight total|all|N\n"
                "[--highlight N] [--add-to-totals [--again]] [--channel printer|display]\n"
                "[--out PATH]",
                "the report that the results window runs for these choices; Round Robin needs\n"
                "neither --sort (gross then) nor --flight, and adds its points to the totals once:\n"
                "--again adds them once more"},
               {"listing FILE --order alpha|handicap --select flight:N|all|all-flights [--double]\n"
                "[--channel printer|display] [--out PATH]",
                "player listings"},
               {"labels FILE --kind mailing|handicap --stock 0..6\n"
                "--select flight:N|all|all-flights|player:N [--out PATH]",
                "mailing and handicap labels"},
               {"handicap-report FILE --what summary|summary-stats|summary-scores|scores-stats|stats\n"
                "--select flight:N|all|player:N [--out PATH]",
                "the handicap and statistics report"},
           },
           "The printer channel writes a report's pages as text to standard output, or to --out PATH (a\n"
           ".pdf is written as a PDF). The display channel writes the grid: the caption, then one row a\n"
           "line with its cells separated by tabs; --out PATH.csv writes the rows as CSV."},
      },
      {
          {"0", "done"},
          {"1", "the program refused or failed; its message is on standard error"},
          {"2", "a usage error, or a command not built yet"},
          {"3", "another copy of the program holds the data folder"},
      },
      "The data folder holds tntdef.txt (the settings), tntcrs.txt (the course settings) and one\n"
      "tournament file *.TNT per tournament or league. By default it is ~/.local/share/Teebrook.",
      {"teebrook(1)"},
  };
  // A reference is returned, so the help text is not copied on each call, and it stays valid for
  // the rest of the run.
  return doc;
}

}  // namespace teebrook::cli
