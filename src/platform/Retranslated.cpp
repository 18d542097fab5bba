#include "platform/Retranslated.h"

#include <QEvent>
#include <QWidget>

namespace tromel {

namespace {
class LanguageWatch : public QObject {
public:
    LanguageWatch(QObject* owner, std::function<void()> setTexts) : QObject(owner), setTexts_(std::move(setTexts)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setTexts_();
        return false;
    }

private:
    std::function<void()> setTexts_;
};
}  // namespace

void keepTranslated(QWidget* window, QObject* owner, std::function<void()> setTexts)
{
    setTexts();
    window->installEventFilter(new LanguageWatch(owner, std::move(setTexts)));
}

}  // namespace tromel
