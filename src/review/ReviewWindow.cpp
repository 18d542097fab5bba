#include "review/ReviewWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/PlayerNames.h"
#include "platform/Look.h"
#include "platform/OffThread.h"
#include "platform/Twips.h"
#include "review/BoardCoordinates.h"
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

QLabel* text(QWidget* parent, const char* name, int lines = 1)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest of its texts, so that the window keeps its size from step to step.
    l->setMinimumHeight(l->fontMetrics().lineSpacing() * lines);
    return l;
}

QToolButton* stepButton(QWidget* parent, const char* name, Qt::ArrowType arrow)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    // The keys stay with the window's shortcuts.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

ReviewWindow::ReviewWindow(std::vector<RoundToReview> rounds, const std::array<const char*, 2>& names)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      rounds_(std::move(rounds)), names_(names), valued_(rounds_.size()),
      work_(new OffThread<std::optional<std::vector<ReviewedMove>>>(this))
{
    setObjectName(QStringLiteral("review"));
    setWindowIcon(look::appIcon());
    build();
    showRound(int(rounds_.size()) - 1);
    setTexts();
}

QString ReviewWindow::mistakeText(const ReviewedMove& r)
{
    //: A mistake: the boxes it lost against the best, and the better edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).
    return tr("−%n клеток, лучше %1", nullptr, r.before - r.after).arg(edgeName(*r.better));
}

QString ReviewWindow::reasonText(const MistakeReason& r)
{
    switch (r.reason) {
    case Reason::None:
        break;
    case Reason::GaveChain:
        //: Why a move was a mistake: it let the other side take a whole chain of %n boxes.
        return tr("отдал цепь из %n клеток", nullptr, r.boxes);
    case Reason::OpenedRing:
        //: Why a move was a mistake: it let the other side take a whole ring of boxes.
        return tr("открыл кольцо");
    case Reason::GaveBoxes:
        if (r.boxes == 1)
            //: Why a move was a mistake: it let the other side take a box.
            return tr("отдал клетку");
        //: Why a move was a mistake: it let the other side take %n boxes.
        return tr("отдал %n клеток", nullptr, r.boxes);
    case Reason::TookAllLostControl:
        //: Why a move was a mistake: it took the last boxes of a chain where leaving two kept control.
        return tr("взял все клетки и потерял контроль");
    case Reason::DeclinedForNothing:
        //: Why a move was a mistake: it left the last boxes of a chain to the other side where taking them was better.
        return tr("отказался от клеток, хотя не было выгоды");
    case Reason::LeftOffered:
        if (r.boxes == 1)
            //: Why a move was a mistake: it drew elsewhere where a box could be taken.
            return tr("не взял предложенную клетку");
        //: Why a move was a mistake: it drew elsewhere where %n boxes could be taken.
        return tr("не взял %n предложенных клеток", nullptr, r.boxes);
    }
    return {};
}

QString ReviewWindow::sideName(uint8_t side) const { return boardText(names_[side == 2]); }

void ReviewWindow::setTexts()
{
    setWindowTitle(tr("Разбор партии"));
    showRoundNames();
    //: The name of the list of the game's rounds, for a screen reader.
    roundChoice_->setAccessibleName(tr("Раунд"));
    roundChoice_->setToolTip(tr("Какой раунд разбирать"));
    previous_->setAccessibleName(tr("Предыдущий ход"));
    previous_->setToolTip(tr("Предыдущий ход (←)"));
    next_->setAccessibleName(tr("Следующий ход"));
    next_->setToolTip(tr("Следующий ход (→)"));
    for (int side = 0; side < 2; ++side) {
        mistakeCaptions_[side]->setText(tr("Ошибки: %1").arg(sideName(uint8_t(side + 1))));
        // A list is read by its own name: the caption above it is no buddy of it.
        mistakes_[side]->setAccessibleName(mistakeCaptions_[side]->text());
    }
    //: Under the mistakes: what the figures count, and how the edges are named (the numbers along the board's edges).
    noteLabel_->setText(tr("Клетки считаются до конца раунда, вместе со взятыми этим ходом. V7,5 — правая "
                           "сторона клетки в ряду 7, столбце 5; H7,5 — её нижняя сторона."));
    //: The review's progress: %v positions valued of %m.
    progress_->setFormat(tr("Оценка позиций: %v из %m"));
    //: The review's slider, as a screen reader reads it: how many moves of the round the board shows.
    slider_->setAccessibleName(tr("Номер хода"));
    //: The review's progress bar, as a screen reader reads it.
    progress_->setAccessibleName(tr("Оценка позиций"));
    showComputeButton();
    showMoveLine();
    showValues();
    if (!reviewed().empty())
        fillMistakes();
}

void ReviewWindow::showRoundNames()
{
    for (int i = 0; i < int(rounds_.size()); ++i) {
        //: A finished round in the list of the game's rounds, by its number in the game.
        QString name = tr("Раунд %1");
        if (rounds_[i].inPlay)
            //: The round being played, in the same list.
            name = tr("Раунд %1 (идёт)");
        roundChoice_->setItemText(i, name.arg(i + 1));
    }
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
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    computeButton_ = new QPushButton(this);
    computeButton_->setObjectName(QStringLiteral("computeButton"));
    computeButton_->setFocusPolicy(Qt::NoFocus);
    connect(computeButton_, &QPushButton::clicked, this, &ReviewWindow::computeButton_Click);

    auto* grid = new QGridLayout(this);
    grid->addLayout(buildBoard(), 0, 0);
    grid->addLayout(buildPanel(), 0, 1);
    grid->addLayout(buildSteps(), 1, 0, 1, 2);
    auto* work = new QHBoxLayout;
    work->addWidget(progress_, 1);
    work->addWidget(computeButton_);
    grid->addLayout(work, 2, 0, 1, 2);
    grid->setColumnMinimumWidth(1, Twips::toPixelsX(3600));
    grid->setSizeConstraint(QLayout::SetFixedSize);
    slider_->setFocus();
}

QLayout* ReviewWindow::buildBoard()
{
    auto* boardArea = new QWidget(this);
    boardArea->setObjectName(QStringLiteral("boardArea"));
    boardArea->setFixedSize(Twips::rect(0, 0, kBoardAreaWidth, kBoardAreaHeight).size());
    shown_.reset(ResetVariant::Load);
    view_ = new BoardView(boardArea, shown_);
    view_->setShowDots(true);
    coordinates_ = new BoardCoordinates(view_);
    marks_ = new ReviewMarks(view_);
    // Under the board, what its figures and names mean.
    noteLabel_ = text(this, "noteLabel");
    noteLabel_->setFixedWidth(boardArea->width());
    auto* column = new QVBoxLayout;
    column->addWidget(boardArea);
    column->addWidget(noteLabel_);
    column->addStretch(1);
    return column;
}

QLayout* ReviewWindow::buildSteps()
{
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setPageStep(10);
    connect(slider_, &QSlider::valueChanged, this, &ReviewWindow::showStep);
    previous_ = stepButton(this, "previous", Qt::LeftArrow);
    next_ = stepButton(this, "next", Qt::RightArrow);
    connect(previous_, &QToolButton::clicked, this, [this] { slider_->setValue(step() - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { slider_->setValue(step() + 1); });
    const std::pair<int, std::function<int()>> keys[] = {
        {Qt::Key_Left, [this] { return step() - 1; }},
        {Qt::Key_Right, [this] { return step() + 1; }},
        {Qt::Key_Home, [] { return 0; }},
        {Qt::Key_End, [this] { return slider_->maximum(); }},
    };
    for (const auto& [key, to] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, to = to] { slider_->setValue(to()); });
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous_);
    steps->addWidget(slider_, 1);
    steps->addWidget(next_);
    return steps;
}

QLayout* ReviewWindow::buildPanel()
{
    roundChoice_ = new QComboBox(this);
    roundChoice_->setObjectName(QStringLiteral("round"));
    for (std::size_t i = 0; i < rounds_.size(); ++i)
        roundChoice_->addItem(QString());
    connect(roundChoice_, &QComboBox::currentIndexChanged, this, &ReviewWindow::showRound);

    moveLabel_ = text(this, "moveLabel");
    valueLabel_ = text(this, "valueLabel", 3);
    mistakeLabel_ = text(this, "mistakeLabel", 4);
    QPalette red = mistakeLabel_->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    mistakeLabel_->setPalette(red);

    auto* panel = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{roundChoice_, moveLabel_, valueLabel_, mistakeLabel_})
        panel->addWidget(w);
    const char* listNames[] = {"mistakes1", "mistakes2"};
    for (int side = 0; side < 2; ++side) {
        auto* caption = text(this, side == 0 ? "mistakes1Caption" : "mistakes2Caption");
        mistakeCaptions_[side] = caption;
        QListWidget* list = new QListWidget(this);
        mistakes_[side] = list;
        list->setObjectName(QString::fromLatin1(listNames[side]));
        list->setFocusPolicy(Qt::NoFocus);
        // Long lines wrap within the list's width instead of being cut.
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        caption->setBuddy(list);
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { slider_->setValue(item->data(Qt::UserRole).toInt()); });
        panel->addWidget(caption);
        panel->addWidget(list, 1);
    }
    return panel;
}

int ReviewWindow::step() const { return slider_->value(); }

bool ReviewWindow::computing() const { return work_->running(); }

void ReviewWindow::showRound(int index)
{
    index = std::clamp(index, 0, int(rounds_.size()) - 1);
    if (index == round_)
        return;
    // The values of the round left are kept if they came, and dropped if they did not.
    work_->drop();
    round_ = index;
    roundChoice_->setCurrentIndex(index);
    review_ = std::make_shared<const RoundReview>(rounds_[index].moves);
    slider_->setRange(0, int(review_->moves().size()));
    progress_->setRange(0, review_->positions());
    showStep(slider_->maximum());
    if (reviewed().empty())
        compute();
    else
        showComputed();
}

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
    previous_->setEnabled(step > 0);
    next_->setEnabled(step < slider_->maximum());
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
    const std::vector<ReviewedMove>& values = reviewed();
    const ReviewedMove* r = s > 0 && !values.empty() ? &values[s - 1] : nullptr;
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
    //: Over the figures: whose boxes they count, %1 the mover's name.
    const QString whose = tr("Сколько клеток %1 возьмёт при лучшей игре:").arg(sideName(r->move.side));
    //: The boxes the mover takes with best play from the position before the move and from after it, counting what the move took; %1 is the figure after; exact.
    const QString exact = tr("До хода: %n клеток, после: %1 (точно)", nullptr, r->before);
    //: The same figures, estimated.
    const QString estimated = tr("До хода: %n клеток, после: %1 (оценка)", nullptr, r->before);
    valueLabel_->setText(whose + QLatin1Char('\n') + (r->exact ? exact : estimated).arg(r->after));
    if (!r->mistake()) {
        mistakeLabel_->clear();
        return;
    }
    const QString reason = reasonText(r->reason);
    if (reason.isEmpty())
        //: The move was a mistake: what it lost and the better edge, which the board shows dashed.
        mistakeLabel_->setText(tr("Ошибка: %1 (пунктир на поле).").arg(mistakeText(*r)));
    else
        //: The same, and why, such as "отдал цепь из 5 клеток".
        mistakeLabel_->setText(tr("Ошибка: %1 (пунктир на поле) — %2.").arg(mistakeText(*r), reason));
}

void ReviewWindow::compute()
{
    for (QListWidget* list : mistakes_)
        list->clear();
    progress_->setValue(0);
    progress_->show();
    computeButton_->setEnabled(true);
    computeButton_->show();
    // The work holds what it reads.
    work_->start(
        [review = review_](const WorkControl& control) {
            return review->run([&control](int done) {
                control.report(done);
                return !control.stopAsked();
            });
        },
        [this, round = round_](std::optional<std::vector<ReviewedMove>> reviewed) {
            finished(round, std::move(reviewed));
        },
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

void ReviewWindow::finished(int round, std::optional<std::vector<ReviewedMove>> reviewed)
{
    if (!reviewed) {
        computeButton_->setEnabled(true);
        showComputeButton();
        showValues();
        emit stopped();
        return;
    }
    valued_[round] = std::move(*reviewed);
    showComputed();
    emit computed();
}

void ReviewWindow::showComputed()
{
    progress_->hide();
    computeButton_->hide();
    fillMistakes();
    showValues();
}

void ReviewWindow::fillMistakes()
{
    for (uint8_t side : {1, 2}) {
        QListWidget* list = mistakes_[side == 2];
        list->clear();
        for (int i : mistakesOf(reviewed(), side)) {
            const ReviewedMove& r = reviewed()[i];
            const QString reason = reasonText(r.reason);
            // A mistake found before the end was in reach is the analysis' judgement, not a proof.
            QString text;
            if (reason.isEmpty() && r.exact)
                //: A mistake in the list: the move's number, its edge (such as V4,2), then what it lost and the better edge.
                text = tr("Ход %1: %2, %3");
            else if (reason.isEmpty())
                //: The same, for a mistake found before the end of the round was in reach.
                text = tr("Ход %1: %2, %3 (оценка)");
            else if (r.exact)
                //: A mistake in the list as above, and why, such as "отдал цепь из 5 клеток".
                text = tr("Ход %1: %2, %3 — %4");
            else
                //: The same, for a mistake found before the end of the round was in reach.
                text = tr("Ход %1: %2, %3 (оценка) — %4");
            text = text.arg(i + 1).arg(edgeName(r.move.edge), mistakeText(r));
            if (!reason.isEmpty())
                text = text.arg(reason);
            auto* item = new QListWidgetItem(text, list);
            item->setData(Qt::UserRole, i + 1);
        }
        if (list->count() == 0)
            //: No mistakes in a side's list.
            (new QListWidgetItem(tr("нет"), list))->setFlags(Qt::NoItemFlags);
    }
}

}  // namespace tromel
