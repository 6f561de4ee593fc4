/*
 * Collects progress figures during a scripted run and turns them into a CSV table, an SVG plot and
 * a short text summary. Watch looks at the figures often and remembers only the moments of
 * progress, while AddRow also stores a full row for the table and the plot. The output methods are
 * const and work from these stored rows, so they can be called at any point of a run.
 */
#include "app/RunReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/World.h"

namespace app {
namespace {

// Coins, gems and experience don't count, so a run that only earns coins is still standing still.
bool Forward(const ProgressFigures& before, const ProgressFigures& now) {
    return now.tasksDone > before.tasksDone || now.areas > before.areas || now.helpers > before.helpers ||
           now.upgrades > before.upgrades || now.level > before.level;
}

struct Series {
    const char* title;
    int ProgressFigures::*field;
    const char* colour;
};
// Each row becomes one panel, and Svg derives the picture's height from the number of rows.
constexpr Series kSeries[] = {
    {"coins", &ProgressFigures::coins, "#b8860b"},
    {"level", &ProgressFigures::level, "#2e7d32"},
    {"areas owned", &ProgressFigures::areas, "#1565c0"},
    {"helpers hired", &ProgressFigures::helpers, "#ad1457"},
};

std::string Minutes(double seconds) {
    return fmt::format("{:.1f} min", seconds / 60);
}

}  // namespace

void RunReport::Watch(const engine::World& world) {
    const std::optional<ProgressFigures> p = Progress(world);
    if (!p) return;
    const double now = world.time();
    if (!last_) {
        progressAt_ = now;
        firsts_.push_back({now, *p});
    } else if (Forward(last_->figures, *p)) {
        // Progress at 60 s and next at 200 s closes a stretch of 140 s.
        longest_ = std::max(longest_, now - progressAt_);
        progressAt_ = now;
        firsts_.push_back({now, *p});
    }
    // Replaced at every look, so progress is measured against the previous look and not the best
    // so far: a figure that drops and rises again counts.
    last_ = Row{now, *p};
}

void RunReport::AddRow(const engine::World& world) {
    Watch(world);
    if (const std::optional<ProgressFigures> p = Progress(world)) rows_.push_back({world.time(), *p});
}

double RunReport::longestStall() const {
    // The stretch still open at the last look counts too: with 140 s as the longest closed one,
    // progress at 200 s and a last look at 500 s give 300 s.
    return last_ ? std::max(longest_, last_->time - progressAt_) : 0;
}

// Times are those of looks, not of the change itself. firsts_ comes first because it also holds
// progress seen between rows; rows_ covers values reached without any progress that Forward
// counts.
std::optional<double> RunReport::FirstTime(int ProgressFigures::*field, int value) const {
    for (const Row& r : firsts_)
        if (r.figures.*field >= value) return r.time;
    for (const Row& r : rows_)
        if (r.figures.*field >= value) return r.time;
    return std::nullopt;
}

std::string RunReport::Csv() const {
    // The column names have to stay in the order of the arguments below.
    std::string out = "time_s,coins,gems,level,experience,areas,helpers,tasks_done,upgrades\n";
    for (const Row& r : rows_)
        out += fmt::format("{:.0f},{},{},{},{},{},{},{},{}\n", r.time, r.figures.coins, r.figures.gems,
                           r.figures.level, r.figures.experience, r.figures.areas, r.figures.helpers,
                           r.figures.tasksDone, r.figures.upgrades);
    return out;
}

std::string RunReport::Svg() const {
    // One panel a figure, stacked, sharing the time axis.
    constexpr int kWidth = 760, kLeft = 70, kRight = 20, kPanel = 130, kGap = 30, kTop = 40;
    const int height = kTop + static_cast<int>(std::size(kSeries)) * (kPanel + kGap) + 20;
    const double t0 = rows_.empty() ? 0 : rows_.front().time;
    // At least one second wide, so that a single row doesn't make x() divide by zero.
    const double t1 = rows_.empty() ? 1 : std::max(rows_.back().time, t0 + 1);
    const double plotWidth = kWidth - kLeft - kRight;
    // The plot is 760 - 70 - 20 = 670 wide, so in a run from 0 to 600 s the time 300 lands at 70 +
    // 335 = 405.
    auto x = [&](double t) { return kLeft + (t - t0) / (t1 - t0) * plotWidth; };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"22\" font-size=\"15\">Scripted run: {3} snapshots, {4} of game time</text>\n",
        kWidth, height, kLeft, rows_.size(), Minutes(t1 - t0));
    int top = kTop;
    for (const Series& s : kSeries) {
        // Starts at 1 so that a figure that stays 0 doesn't divide by zero in y().
        int hi = 1;
        for (const Row& r : rows_) hi = std::max(hi, r.figures.*s.field);
        const int bottom = top + kPanel;
        // SVG counts y downward, hence the subtraction: with hi at 20, a value of 5 lies 32.5
        // above the bottom edge.
        auto y = [&](int v) { return bottom - static_cast<double>(v) / hi * kPanel; };
        svg += fmt::format("<text x=\"{}\" y=\"{}\" fill=\"{}\">{}</text>\n", kLeft, top - 6, s.colour, s.title);
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#999\"/>\n", kLeft, top,
            plotWidth, kPanel);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>\n", kLeft - 6, top + 10, hi);
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">0</text>\n", kLeft - 6, bottom);
        if (!rows_.empty()) {
            svg += fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"2\" points=\"", s.colour);
            for (const Row& r : rows_) svg += fmt::format("{:.1f},{:.1f} ", x(r.time), y(r.figures.*s.field));
            svg += "\"/>\n";
        }
        top = bottom + kGap;
    }
    // top has already moved past the last panel, so taking kGap off gives that panel's bottom
    // edge.
    svg += fmt::format("<text x=\"{}\" y=\"{}\">{}</text>\n", kLeft, top - kGap + 16, Minutes(t0));
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\">{}</text>\n", kWidth - kRight, top - kGap + 16,
                       Minutes(t1));
    svg += "</svg>\n";
    return svg;
}

std::string RunReport::Summary() const {
    if (rows_.empty()) return "report: no figures (the save data never loaded)\n";
    const Row& end = rows_.back();
    std::string out = fmt::format(
        "report: at {}: coins {}, gems {}, level {}, {} areas owned, {} helpers hired, {} tasks done\n",
        Minutes(end.time), end.figures.coins, end.figures.gems, end.figures.level, end.figures.areas,
        end.figures.helpers, end.figures.tasksDone);
    auto when = [&](int ProgressFigures::*field, int value) {
        const std::optional<double> at = FirstTime(field, value);
        return at ? Minutes(*at) : std::string("never");
    };
    out += fmt::format("report: first helper hired at {}; 10 areas owned at {}; longest stretch without progress {}\n",
                       when(&ProgressFigures::helpers, 1), when(&ProgressFigures::areas, 10),
                       Minutes(longestStall()));
    return out;
}

std::filesystem::path RunReport::PlotPath(const std::filesystem::path& file) {
    std::filesystem::path plot = file;
    plot.replace_extension(".svg");
    // "run.csv" gives "run.svg", but "run.svg" would give itself and the plot would overwrite the
    // table, so it becomes "run.svg.svg".
    if (plot == file) plot += ".svg";
    return plot;
}

bool RunReport::Write(const std::filesystem::path& file, std::string& why) const {
    for (const auto& [path, text] : {std::pair{file, Csv()}, std::pair{PlotPath(file), Svg()}}) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The flush brings out errors of buffered writes, such as a full disk, while they can
        // still be reported. If the plot fails, the table written before it stays.
        if (!out || !(out << text) || !out.flush()) {
            why = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

}  // namespace app
