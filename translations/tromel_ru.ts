<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>tromel::ReviewWindow</name>
    <message numerus="yes">
        <source>−%n клеток, лучше %1</source>
        <extracomment>A mistake: the boxes it lost against the best, and the better edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).</extracomment>
        <translation>
            <numerusform>−%n клетка, лучше %1</numerusform>
            <numerusform>−%n клетки, лучше %1</numerusform>
            <numerusform>−%n клеток, лучше %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>отдал цепь из %n клеток</source>
        <extracomment>Why a move was a mistake: it let the other side take a whole chain of %n boxes.</extracomment>
        <translation>
            <numerusform>отдал цепь из %n клетки</numerusform>
            <numerusform>отдал цепь из %n клеток</numerusform>
            <numerusform>отдал цепь из %n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>отдал %n клеток</source>
        <extracomment>Why a move was a mistake: it let the other side take %n boxes.</extracomment>
        <translation>
            <numerusform>отдал %n клетку</numerusform>
            <numerusform>отдал %n клетки</numerusform>
            <numerusform>отдал %n клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>не взял %n предложенных клеток</source>
        <extracomment>Why a move was a mistake: it drew elsewhere where %n boxes could be taken.</extracomment>
        <translation>
            <numerusform>не взял %n предложенную клетку</numerusform>
            <numerusform>не взял %n предложенные клетки</numerusform>
            <numerusform>не взял %n предложенных клеток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Начало раунда, ходов: %n</source>
        <extracomment>The round&apos;s first position, and how many moves the round has.</extracomment>
        <translation>
            <numerusform>Начало раунда, ходов: %n</numerusform>
            <numerusform>Начало раунда, ходов: %n</numerusform>
            <numerusform>Начало раунда, ходов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>До хода: %n клеток, после: %1 (точно)</source>
        <extracomment>The boxes the mover takes with best play from the position before the move and from after it, counting what the move took; %1 is the figure after; exact.</extracomment>
        <translation>
            <numerusform>До хода: %n клетка, после: %1 (точно)</numerusform>
            <numerusform>До хода: %n клетки, после: %1 (точно)</numerusform>
            <numerusform>До хода: %n клеток, после: %1 (точно)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>До хода: %n клеток, после: %1 (оценка)</source>
        <extracomment>The same figures, estimated.</extracomment>
        <translation>
            <numerusform>До хода: %n клетка, после: %1 (оценка)</numerusform>
            <numerusform>До хода: %n клетки, после: %1 (оценка)</numerusform>
            <numerusform>До хода: %n клеток, после: %1 (оценка)</numerusform>
        </translation>
    </message>
</context>
</TS>
