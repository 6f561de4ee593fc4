#pragma once
// The report of a scripted run (--report FILE): the progress figures over game time as a table
// (FILE, comma-separated, one row a snapshot) and as a plot beside it (FILE with .svg: coins and
// level, areas owned and helpers hired, each on its own scale). Between snapshots the run is
// watched once a game second for progress (a task completed, an area bought, a helper hired, a
// character upgrade bought or a level gained), so the longest stretch without any is measured to
// the second.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Snapshot.h"

namespace engine {
class World;
}

namespace app {

class RunReport {
  public:
    struct Row {
        double time = 0;
        ProgressFigures figures;
    };
    // The first game time (seconds) at which a figure reached a value; nullopt when it never did.
    struct Milestone {
        std::string what;
        std::optional<double> at;
    };

    // Called once a game second (more often is harmless).
    void Watch(const engine::World& world);
    // A table row; before the save data is loaded there is none.
    void AddRow(const engine::World& world);

    const std::vector<Row>& rows() const { return rows_; }
    // The longest game time without progress, counted from the first figures seen to the last.
    double longestStall() const;
    std::optional<double> FirstTime(int ProgressFigures::*field, int value) const;

    std::string Csv() const;
    std::string Svg() const;
    // A few lines for the run's output: the end figures, the milestones and the longest stall.
    std::string Summary() const;
    // Writes the table to file and the plot beside it; false with why set when either fails.
    bool Write(const std::filesystem::path& file, std::string& why) const;
    static std::filesystem::path PlotPath(const std::filesystem::path& file);

  private:
    std::vector<Row> rows_;
    std::optional<Row> last_;  // the figures last watched
    double progressAt_ = 0;    // when the figures last moved forward
    double longest_ = 0;
    std::vector<Row> firsts_;  // every watched change, for the milestones
};

}  // namespace app
