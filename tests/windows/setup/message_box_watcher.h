#pragma once
// Answers the next message box of this process from a second thread and keeps its caption and text.
#include <windows.h>

#include <string>
#include <thread>

class MessageBoxWatcher {
public:
    // button: the command to answer with (IDOK, IDYES, IDNO).
    explicit MessageBoxWatcher(int button);
    ~MessageBoxWatcher();
    // Waits for the watcher to finish; true when a box was seen and answered.
    bool Finish();
    const std::string& caption() const { return m_caption; }
    const std::string& text() const { return m_text; }

private:
    void Watch();
    int m_button;
    std::string m_caption;
    std::string m_text;
    bool m_seen = false;
    volatile bool m_stop = false;
    std::thread m_thread;
};
