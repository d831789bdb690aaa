/*
 * Turns the results window's choices into a ReportRequest and runs the one report that dispatch
 * selects, on the display ('D') or the printer ('P'). It returns false only when the choices map
 * to no report. A report that throws is shown to the user as an error number and still counts as
 * run.
 */
#include "results/results_run.h"

#include <new>
#include <stdexcept>

#include "data/utilities.h"
#include "results/group_totals.h"
#include "results/individual_report.h"
#include "results/quota_report.h"
#include "results/round_robin.h"
#include "results/season_reports.h"
#include "results/skins_report.h"

namespace teebrook {

bool runResults(State& s, ReportChannel& channel, const ResultsSelection& choices) {
  ReportRequest r;
  r.competition = choices.competition();
  r.sort = choices.sort();
  r.flightText = choices.flightText();
  r.channel = choices.display ? 'D' : 'P';
  r.highlight = choices.highlight;
  r.addToTotals = choices.addToTotals;
  // A report that fails part-way ends with the error's number; rows already written stay.
  const auto failed = [&](int number) {
    s.platform.feedback.busy(false);
    s.platform.feedback.message("", " Error Number " + numtext(static_cast<long long>(number)),
                                Icon::Warning);
  };
  // bad_alloc and out_of_range are caught before std::exception, which they derive from.
  // Exceptions not derived from std::exception are not caught here.
  try {
    switch (choices.dispatch()) {
      case ReportKind::Individual:
        stdrpt(s, channel, r);
        return true;
      case ReportKind::GrossNet:
        gnrpt(s, channel, r);
        return true;
      case ReportKind::GroupTotals:
      case ReportKind::BestBall:
        grptot(s, channel, r);
        return true;
      case ReportKind::CallawayHiddenGroups:
        cgrprpt(s, channel, r);
        return true;
      case ReportKind::Skins:
        skinrpt(s, channel, r);
        return true;
      case ReportKind::QuotaIndividual:
        qptrpt(s, channel, r);
        return true;
      case ReportKind::QuotaGroup:
        qgrprpt(s, channel, r);
        return true;
      case ReportKind::MultipleRounds:
      case ReportKind::QuotaMultipleRounds:
        mrrpt(s, channel, r);
        return true;
      case ReportKind::MultipleRoundsHidden:
        mrhhrpt(s, channel, r);
        return true;
      case ReportKind::MultipleRoundsGrossNet:
        mrgnrpt(s, channel, r);
        return true;
      case ReportKind::RoundRobin:
        // Grouping 3 gives the standings, and any other grouping gives match play.
        rrobin(s, channel, r, choices.grouping() == 3 ? RobinMode::Standings : RobinMode::Match);
        return true;
      default:
        // ReportKind::None, and any kind not listed, runs nothing.
        return false;
    }
  } catch (const std::bad_alloc&) {
    failed(7);  // out of memory
  } catch (const std::out_of_range&) {
    failed(9);  // subscript out of range
  } catch (const std::exception&) {
    failed(5);
  }
  // Reached only after a caught exception.
  return true;
}

}  // namespace teebrook
