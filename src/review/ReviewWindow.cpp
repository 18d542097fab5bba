#include "review/ReviewWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include "board/BoardView.h"
#include "board/Geometry.h"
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
    return QStringLiteral("−%1, лучше %2").arg(r.before - r.after).arg(edgeName(*r.better));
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

ReviewWindow::ReviewWindow(const std::vector<Move>& moves, const std::array<QString, 2>& names)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      review_(std::make_shared<const RoundReview>(moves)), names_(names),
      work_(new OffThread<std::optional<std::vector<ReviewedMove>>>(this))
{
    setObjectName(QStringLiteral("review"));
    setWindowTitle(QStringLiteral("Разбор партии"));
    setWindowIcon(look::appIcon());
    build();
    showStep(review_->positions() - 1);
    compute();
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
        caption->setText(QStringLiteral("Ошибки: %1").arg(names_[side]));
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
    progress_->setFormat(QStringLiteral("Оценка позиций: %v из %m"));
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
    moveLabel_->setText(step == 0 ? QStringLiteral("Начало раунда, ходов: %1").arg(moves.size())
                                  : QStringLiteral("Ход %1 из %2: %3, %4")
                                        .arg(step)
                                        .arg(moves.size())
                                        .arg(sideName(moves[step - 1].side), edgeName(moves[step - 1].edge)));
    showValues();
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
        valueLabel_->setText(computing() ? QStringLiteral("Ход ещё оценивается…") : QStringLiteral("Оценка остановлена."));
        mistakeLabel_->clear();
        return;
    }
    valueLabel_->setText(QStringLiteral("Клеток, которые %1 возьмёт при лучшей игре: до хода %2, после хода %3%4.")
                             .arg(sideName(r->move.side))
                             .arg(r->before)
                             .arg(r->after)
                             .arg(r->exact ? QStringLiteral(" (точно)") : QStringLiteral(" (оценка)")));
    mistakeLabel_->setText(r->mistake() ? QStringLiteral("Ошибка: %1 (пунктир на поле).").arg(mistakeText(*r))
                                        : QString());
}

void ReviewWindow::compute()
{
    reviewed_.clear();
    for (QListWidget* list : mistakes_)
        list->clear();
    progress_->setValue(0);
    progress_->show();
    computeButton_->setText(QStringLiteral("Отмена"));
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
        computeButton_->setText(QStringLiteral("Оценить заново"));
        computeButton_->setEnabled(true);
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
        for (int i : mistakesOf(reviewed_, side)) {
            const ReviewedMove& r = reviewed_[i];
            // A mistake found before the end was in reach is the analysis' judgement, not a proof.
            const QString text = QStringLiteral("Ход %1: %2, %3").arg(i + 1).arg(edgeName(r.move.edge), mistakeText(r));
            auto* item = new QListWidgetItem(r.exact ? text : text + QStringLiteral(" (оценка)"), list);
            item->setData(Qt::UserRole, i + 1);
        }
        if (list->count() == 0)
            (new QListWidgetItem(QStringLiteral("нет"), list))->setFlags(Qt::NoItemFlags);
    }
}

}  // namespace tromel
