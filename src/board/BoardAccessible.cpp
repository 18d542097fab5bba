/*
 * Answers Qt's accessibility queries about a board and sends events when the answers change. A
 * factory gives a BoardView its interface, which makes an interface for an inner edge on request
 * and keeps its id, so that later queries meet the same object. Names and descriptions are worked
 * out from the game at each query; the announcer holds the last ones told and compares. The
 * factory has to be installed before a board's interface is first asked for, because the announcer
 * casts what Qt returns to BoardAccessible.
 */
#include "board/BoardAccessible.h"

#include <array>

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include "board/BoardSpeech.h"
#include "board/BoardView.h"
#include "board/Game.h"

namespace tromel {

namespace {

// An edge is no widget and has no QObject, so it answers from the view and its own Edge. A client
// may hold it longer than the board lives: view_ then turns null and isValid() false.
class EdgeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EdgeAccessible(BoardView* view, const Edge& edge) : view_(view), edge_(edge) {}

    const BoardView* view() const { return view_; }
    const Edge& edge() const { return edge_; }

    bool isValid() const override { return view_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!view_)
            return {};
        if (t == QAccessible::Name)
            return BoardSpeech::edgeName(view_->game(), edge_);
        if (t == QAccessible::Description)
            return BoardSpeech::edgeDescription(view_->game(), edge_, view_->sideNames());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!view_)
            return {};
        // The area is in the view's coordinates while Qt expects the screen's, so the corner is
        // mapped and the size kept.
        const QRect area = view_->edgeArea(edge_);
        return QRect(view_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_)
            return s;
        s.focusable = true;
        // The keyboard focus belongs to the board's widget; of its edges only the one at the
        // cursor reports it, in step with BoardAccessible::focusChild().
        s.focused = view_->hasFocus() && view_->edgeCursor() == edge_;
        s.invisible = !view_->isVisible();
        s.disabled = !view_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the action part lies at another address than the object, and the
        // cast to void* would lose that without the static_cast.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        // Once the call has returned: a press may open a box, whose loop
        // would hold the caller's answer until the box is dismissed.
        const QPointer<BoardView> view = view_;
        // The queued call carries copies and not this, since the interface may be deleted before
        // it runs.
        const Edge edge = edge_;
        const bool press = name == pressAction();
        if (press || name == setFocusAction())
            QMetaObject::invokeMethod(
                view_,
                [view, edge, press] {
                    if (view)
                        press ? view->chooseEdge(edge) : view->focusEdge(edge);
                },
                Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QKeySequence(Qt::Key_Space).toString()} : QStringList{};
    }

private:
    QPointer<BoardView> view_;
    Edge edge_;
};

// Children are numbered in one row, the base class's widgets first and then kEdges edges;
// childCount(), child() and indexOfChild() must agree on it. With 5 widgets, child 7 is
// innerEdges()[2], and its index is found again as 5 + 2.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}
    ~BoardAccessible() override
    {
        // Having no QObject, the edges would not go with the board by themselves. An id of 0 marks
        // one never asked for.
        for (QAccessible::Id id : edges_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return BoardSpeech::boardName(view()->game(), view()->sideNames());
        if (t == QAccessible::Description)
            return BoardSpeech::boardDescription(view()->game(), view()->sideNames());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return QAccessibleWidget::childCount() + kEdges; }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return index - widgets < kEdges ? edge(innerEdges()[index - widgets]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An edge of another board gets -1, as its place in innerEdges() alone would pass for a
        // child of this one.
        if (const auto* e = dynamic_cast<const EdgeAccessible*>(child))
            return e->view() == view() ? QAccessibleWidget::childCount() + innerEdgeIndex(e->edge()) : -1;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override
    {
        return view()->hasFocus() ? edge(view()->edgeCursor()) : QAccessibleWidget::focusChild();
    }

    // Made when first asked for, and kept with the board's interface.
    QAccessibleInterface* edge(const Edge& e) const
    {
        // Mutable, because Qt asks for children through const methods. Registering hands the new
        // interface to Qt, so only its id is kept here.
        QAccessible::Id& id = edges_[innerEdgeIndex(e)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new EdgeAccessible(view(), e));
        return QAccessible::accessibleInterface(id);
    }

private:
    BoardView* view() const { return static_cast<BoardView*>(widget()); }

    mutable std::array<QAccessible::Id, kEdges> edges_{};
};

// Qt offers its factories a class name and an object; null leaves the object to the others.
QAccessibleInterface* boardInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(BoardView::staticMetaObject.className()) && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardView*>(object));
    return nullptr;
}

// Tells a change of a text, not its first reading.
void tell(QAccessibleInterface* iface, QAccessible::Text text, QString& told, QAccessible::Event event)
{
    const QString now = iface->text(text);
    if (now == told)
        return;
    // A null string means never read: going from null to "A" is stored in silence, from "A" to "B"
    // sends the event.
    const bool first = told.isNull();
    told = now;
    if (first)
        return;
    QAccessibleEvent changed(iface, event);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace

void installBoardAccessibility()
{
    // The static's initializer runs at the first call alone, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void BoardAnnouncer::announceChanges()
{
    // With no assistive client active nothing is compared or stored.
    if (!QAccessible::isActive())
        return;
    auto* board = static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view_));
    tell(board, QAccessible::Name, name_, QAccessible::NameChanged);
    tell(board, QAccessible::Description, description_, QAccessible::DescriptionChanged);
    if (!view_->hasFocus()) {
        // Forgetting the edge makes the focus told again when the board regains it, even if the
        // cursor has not moved.
        focused_.reset();
        return;
    }
    QAccessibleInterface* edge = board->edge(view_->edgeCursor());
    // An empty focused_ differs from every edge, so the first pass with the focus comes through
    // here too.
    if (focused_ != view_->edgeCursor()) {
        focused_ = view_->edgeCursor();
        // The new edge's texts are stored without events of their own. Otherwise the next pass
        // would compare them with the former edge's and report a change that never took place.
        edgeName_ = edge->text(QAccessible::Name);
        edgeDescription_ = edge->text(QAccessible::Description);
        QAccessibleEvent focus(edge, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    tell(edge, QAccessible::Name, edgeName_, QAccessible::NameChanged);
    tell(edge, QAccessible::Description, edgeDescription_, QAccessible::DescriptionChanged);
}

}  // namespace tromel
