#include "review/ReviewWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/PlayerNames.h"
#include "platform/Look.h"
#include "platform/OffThread.h"
#include "platform/Twips.h"
#include "review/ReviewMarks.h"

namespace tromel {

namespace {

// The board and the margin around it, in twips of the board's client area.
constexpr int kBoardAreaWidth = kBoardRight + kBoardLeft;
constexpr int kBoardAreaHeight = kBoardBottom + kBoardLeft;

// As players write an edge: V4,2 is the right side of box (4, 2), H4,2 its bottom.
QString edgeName(const Edge& e)
{
    return QStringLiteral("%1%2,%3").arg(e.kind == EdgeKind::Vertical ? 'V' : 'H').arg(e.row).arg(e.col);
}

QString mistakeText(const ReviewedMove& r)
{
    //: A mistake: the boxes it lost against the best, and the better edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).
    return QCoreApplication::translate("tromel::ReviewWindow", "−%1, лучше %2")
        .arg(r.before - r.after)
        .arg(edgeName(*r.better));
}

QLabel* text(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

}  // namespace

ReviewWindow::ReviewWindow(const std::vector<Move>& moves, const std::array<const char*, 2>& names)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      review_(std::make_shared<const RoundReview>(moves)), names_(names),
      work_(new OffThread<std::optional<std::vector<ReviewedMove>>>(this))
{
    setObjectName(QStringLiteral("review"));
    setWindowIcon(look::appIcon());
    build();
    setTexts();
    showStep(review_->positions() - 1);
    compute();
}

QString ReviewWindow::sideName(uint8_t side) const { return boardText(names_[side == 2]); }

void ReviewWindow::setTexts()
{
    setWindowTitle(tr("Разбор партии"));
    for (int side = 0; side < 2; ++side) {
        mistakeCaptions_[side]->setText(tr("Ошибки: %1").arg(sideName(uint8_t(side + 1))));
        // A list is read by its own name: the caption above it is no buddy of it.
        mistakes_[side]->setAccessibleName(mistakeCaptions_[side]->text());
    }
    //: The review's progress: %v positions valued of %m.
    progress_->setFormat(tr("Оценка позиций: %v из %m"));
    //: The review's slider, as a screen reader reads it: how many moves of the round the board shows.
    slider_->setAccessibleName(tr("Номер хода"));
    //: The review's progress bar, as a screen reader reads it.
    progress_->setAccessibleName(tr("Оценка позиций"));
    showComputeButton();
    showMoveLine();
    showValues();
    if (!reviewed_.empty())
        fillMistakes();
}

void ReviewWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

void ReviewWindow::showComputeButton()
{
    computeButton_->setText(computing() || !computeButton_->isEnabled() ? tr("Отмена") : tr("Оценить заново"));
}

void ReviewWindow::build()
{
    auto* boardArea = new QWidget(this);
    boardArea->setObjectName(QStringLiteral("boardArea"));
    boardArea->setFixedSize(Twips::rect(0, 0, kBoardAreaWidth, kBoardAreaHeight).size());
    shown_.reset(ResetVariant::Load);
    view_ = new BoardView(boardArea, shown_);
    marks_ = new ReviewMarks(view_);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setRange(0, int(review_->moves().size()));
    slider_->setPageStep(10);
    connect(slider_, &QSlider::valueChanged, this, &ReviewWindow::showStep);
    const std::pair<int, std::function<int()>> keys[] = {
        {Qt::Key_Left, [this] { return step() - 1; }},
        {Qt::Key_Right, [this] { return step() + 1; }},
        {Qt::Key_Home, [] { return 0; }},
        {Qt::Key_End, [this] { return slider_->maximum(); }},
    };
    for (const auto& [key, to] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, to = to] { slider_->setValue(to()); });

    moveLabel_ = text(this, "moveLabel");
    valueLabel_ = text(this, "valueLabel");
    mistakeLabel_ = text(this, "mistakeLabel");
    QPalette red = mistakeLabel_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    mistakeLabel_->setPalette(red);

    auto* panel = new QVBoxLayout;
    for (QLabel* l : {moveLabel_, valueLabel_, mistakeLabel_})
        panel->addWidget(l);
    const char* listNames[] = {"mistakes1", "mistakes2"};
    for (int side = 0; side < 2; ++side) {
        auto* caption = text(this, side == 0 ? "mistakes1Caption" : "mistakes2Caption");
        mistakeCaptions_[side] = caption;
        mistakes_[side] = new QListWidget(this);
        mistakes_[side]->setObjectName(QString::fromLatin1(listNames[side]));
        mistakes_[side]->setFocusPolicy(Qt::NoFocus);
        connect(mistakes_[side], &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { slider_->setValue(item->data(Qt::UserRole).toInt()); });
        panel->addWidget(caption);
        panel->addWidget(mistakes_[side], 1);
    }

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, review_->positions());
    computeButton_ = new QPushButton(this);
    computeButton_->setObjectName(QStringLiteral("computeButton"));
    computeButton_->setFocusPolicy(Qt::NoFocus);
    connect(computeButton_, &QPushButton::clicked, this, &ReviewWindow::computeButton_Click);

    auto* grid = new QGridLayout(this);
    grid->addWidget(boardArea, 0, 0, Qt::AlignTop);
    grid->addLayout(panel, 0, 1);
    grid->addWidget(slider_, 1, 0, 1, 2);
    auto* work = new QHBoxLayout;
    work->addWidget(progress_, 1);
    work->addWidget(computeButton_);
    grid->addLayout(work, 2, 0, 1, 2);
    grid->setColumnMinimumWidth(1, Twips::toPixelsX(3600));
    grid->setSizeConstraint(QLayout::SetFixedSize);
    slider_->setFocus();
}

int ReviewWindow::step() const { return slider_->value(); }

bool ReviewWindow::computing() const { return work_->running(); }

void ReviewWindow::showStep(int step)
{
    step = std::clamp(step, 0, slider_->maximum());
    if (slider_->value() != step) {
        slider_->setValue(step);  // comes back here
        return;
    }
    const std::vector<Move>& moves = review_->moves();
    shown_.reset(ResetVariant::Load);
    for (int i = 0; i < step; ++i)
        shown_.play(moves[i].side, moves[i].edge);
    // The halo on the mover's turn so far, its last edge the move of the step.
    if (step > 0)
        shown_.giveTurn(otherPlayer(moves[step - 1].side));
    view_->allChanged();
    view_->turnChanged();
    showMoveLine();
    showValues();
}

void ReviewWindow::showMoveLine()
{
    const int s = step();
    const std::vector<Move>& moves = review_->moves();
    const int count = int(moves.size());
    if (s == 0) {
        //: The round's first position, and how many moves the round has.
        moveLabel_->setText(tr("Начало раунда, ходов: %n", nullptr, count));
        return;
    }
    //: %3 is the mover's name, %4 the move's edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).
    moveLabel_->setText(
        tr("Ход %1 из %2: %3, %4").arg(s).arg(count).arg(sideName(moves[s - 1].side), edgeName(moves[s - 1].edge)));
}

void ReviewWindow::showValues()
{
    const int s = step();
    const ReviewedMove* r = s > 0 && !reviewed_.empty() ? &reviewed_[s - 1] : nullptr;
    marks_->setBetter(r ? r->better : std::nullopt);
    if (s == 0) {
        valueLabel_->clear();
        mistakeLabel_->clear();
        return;
    }
    if (!r) {
        valueLabel_->setText(computing() ? tr("Ход ещё оценивается…") : tr("Оценка остановлена."));
        mistakeLabel_->clear();
        return;
    }
    //: %1 is the mover's name; the figures are the boxes it can still take with best play, counting what the move took; exact.
    const QString exact = tr("Клеток, которые %1 возьмёт при лучшей игре: до хода %2, после хода %3 (точно).");
    //: The same figures, estimated.
    const QString estimated = tr("Клеток, которые %1 возьмёт при лучшей игре: до хода %2, после хода %3 (оценка).");
    valueLabel_->setText((r->exact ? exact : estimated).arg(sideName(r->move.side)).arg(r->before).arg(r->after));
    //: The move was a mistake: what it lost and the better edge, which the board shows dashed.
    mistakeLabel_->setText(r->mistake() ? tr("Ошибка: %1 (пунктир на поле).").arg(mistakeText(*r)) : QString());
}

void ReviewWindow::compute()
{
    reviewed_.clear();
    for (QListWidget* list : mistakes_)
        list->clear();
    progress_->setValue(0);
    progress_->show();
    computeButton_->setEnabled(true);
    // The work holds what it reads.
    work_->start(
        [review = review_](const WorkControl& control) {
            return review->run([&control](int done) {
                control.report(done);
                return !control.stopAsked();
            });
        },
        [this](std::optional<std::vector<ReviewedMove>> reviewed) { finished(std::move(reviewed)); },
        [this](int done) { progress_->setValue(done); });
    showComputeButton();
    showValues();
}

void ReviewWindow::computeButton_Click()
{
    if (!computing()) {
        compute();
        return;
    }
    // Stopped at its next position; the end comes then.
    computeButton_->setEnabled(false);
    work_->stop();
}

void ReviewWindow::finished(std::optional<std::vector<ReviewedMove>> reviewed)
{
    if (!reviewed) {
        computeButton_->setEnabled(true);
        showComputeButton();
        showValues();
        emit stopped();
        return;
    }
    reviewed_ = std::move(*reviewed);
    progress_->hide();
    computeButton_->hide();
    fillMistakes();
    showValues();
    emit computed();
}

void ReviewWindow::fillMistakes()
{
    for (uint8_t side : {1, 2}) {
        QListWidget* list = mistakes_[side == 2];
        list->clear();
        for (int i : mistakesOf(reviewed_, side)) {
            const ReviewedMove& r = reviewed_[i];
            // A mistake found before the end was in reach is the analysis' judgement, not a proof.
            //: A mistake in the list: the move's number, its edge (such as V4,2), then what it lost and the better edge.
            const QString exact = tr("Ход %1: %2, %3");
            //: The same, for a mistake found before the end of the round was in reach.
            const QString estimated = tr("Ход %1: %2, %3 (оценка)");
            const QString text = (r.exact ? exact : estimated).arg(i + 1).arg(edgeName(r.move.edge), mistakeText(r));
            auto* item = new QListWidgetItem(text, list);
            item->setData(Qt::UserRole, i + 1);
        }
        if (list->count() == 0)
            //: No mistakes in a side's list.
            (new QListWidgetItem(tr("нет"), list))->setFlags(Qt::NoItemFlags);
    }
}

}  // namespace tromel
