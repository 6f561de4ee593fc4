#pragma once
// The state of one kind of guided task. The task list keeps one object per kind and sets it up
// again from the record each time a task of that kind starts; the object holds what the kind
// counts and answers whether the task is done.
#include <string>

class TaskSystem {
  public:
    virtual ~TaskSystem() = default;

    std::string name;  // localization key of the kind's own description

    // Adds a report of that many items.
    virtual void UpdateTask(int amount) { (void)amount; }
    virtual bool CheckIfCompleted() { return false; }
    // The kind's own description, localized, with "[X]" filled in.
    virtual std::string GetDesc() { return ""; }
    void CompleteTask() {}

    // text with every "[X]" replaced by x.
    static std::string FillX(std::string text, const std::string& x);

  protected:
    // The localized name with every "[X]" replaced by value.
    std::string Describe(const std::string& value) const;
    // The HUD task panel after a counted report: the current record's text in the chosen
    // language, the counter obtained/required and the fill. Nothing when neither language
    // setting names a language (the count still stands).
    static void RefreshPanel(int obtained, int required);
};
