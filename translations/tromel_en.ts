<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BoardSetup</name>
    <message>
        <source>Игрок 1</source>
        <extracomment>The first side&apos;s name, in the score frames, after &quot;Сейчас ходит:&quot; and in the results.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра вдвоем на одном поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра против компьютера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комп</source>
        <extracomment>The computer as a side, short for &quot;компьютер&quot;: in the score frames, after &quot;Сейчас ходит:&quot; and in the results.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра вдвоем по сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть</source>
        <extracomment>The other side over the network, as a side&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра вдвоем по модему</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модем</source>
        <extracomment>The other side over the modem line, as a side&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишний файл «%1»: открывается одна партия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование: tromel [параметры] [файл]
Точки и квадраты: вдвоём, против компьютера, по сети или по модему.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
  --             Дальше только имя файла, даже начатое с «-».

Аргументы:
  файл           Сохранённая партия (.tromel), открываемая при запуске.
</source>
        <extracomment>The output of --help. Keep the options&apos; names and the columns as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkModule</name>
    <message>
        <source>Модуль игры по сети и по модему не найден:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в нём нет окон связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуль игры по сети и по модему не загружается:
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Вы уверены?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>это не файл, а папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл, а именованный канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл, а устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл, а сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>Партии tromel (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 МиБ, партия не может быть такой длинной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка длиннее %1 знаков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не сохранённая партия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>партия записана более новой версией игры (формат %1, а эта версия читает формат %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не прочесть режим, уровень, счёт или раунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>здесь должны быть ходы вида $V74 или $H43 и $P в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход за пределы поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход на уже проведённую линию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход передан после взятой клетки, а взявший ходит снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>линия не взяла клетку, и ход здесь переходит: нужен $P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>раунд перед этим не доигран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>счёт раундов не сходится с сыгранными раундами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия «%1» не открыта: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия «%1» не открыта, строка %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия не сохранена в «%1»: её запись длиннее %2 МиБ, а такую не открыть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия не сохранена в «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Нет места на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файловая система доступна только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ запрещён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл или каталог не существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Часть пути не является каталогом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много символических ссылок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много открытых файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство или ресурс заняты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл уже существует</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Системная ошибка %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::Avtor</name>
    <message>
        <source>tromel</source>
        <extracomment>The game&apos;s name, as the about box shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::BoardWindow</name>
    <message>
        <source> Счет: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Точки: </source>
        <extracomment>The frame of the round&apos;s boxes (points) each side holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сейчас ходит:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Новая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход в &amp;меню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Что это за игра?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Об авторе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сюда нельзя ходить!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эй!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раунд закончен!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всем! Всем! Всем!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход в меню</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::ComputerOpponent</name>
    <message>
        <source>&amp;Обычный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С&amp;редний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сильный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ход компьютера по шагам</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::DsSocket</name>
    <message>
        <source>Время ожидания соединения истекло</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::HelpWindow</name>
    <message>
        <source>Что это за игра?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::InternetChoice</name>
    <message>
        <source>Через Интернет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч записывается как имя или адрес и порт, например %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::LinkWindow</name>
    <message>
        <source>Соединить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть порт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::MSComm</name>
    <message>
        <source>Порт закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный номер порта: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Буфер передачи переполнен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Устройство отключено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::Meeting</name>
    <message>
        <source>Не хватает памяти, чтобы вычислить ключи встречи.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 не ответил.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Под этим кодом никто не ждёт. Проверьте код встречи или попросите у другого игрока новый.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::MeetingWay</name>
    <message>
        <source>Код встречи — это двенадцать цифр, например 4829-1533-7104.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код встречи: %1 — назовите его другому игроку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соединение с сервером встреч %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::Mode1</name>
    <message>
        <source>Игровое меню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбираем противника.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой игрок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модем (в проекте)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::Modem</name>
    <message>
        <source>Линия занята</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет гудка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установки модема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Телефон:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждать звонка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждём звонка на %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::MqttClient</name>
    <message>
        <source>Сервер встреч %1 отказал в соединении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 не принял сообщение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа не успевала принимать сообщения сервера встреч %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 не прошёл проверку TLS (или не говорит по TLS).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 перестал отвечать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не хватает памяти для связи с сервером встреч.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с сервером встреч %1 прервалась.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер встреч %1 недоступен.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::PeerTexts</name>
    <message>
        <source>Вам сообщение!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::RecordMenu</name>
    <message>
        <source>&amp;Отменить ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вернуть ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Подсказка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить партию…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;ткрыть партию…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия %1</source>
        <extracomment>The name a saved game is first offered under; %1 is the date and the time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить партию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть партию</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::RemoteOpponent</name>
    <message>
        <source>Соединение закрыто!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::ReviewMenu</name>
    <message>
        <source>&amp;Разбор партии…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::ReviewWindow</name>
    <message>
        <source>−%1, лучше %2</source>
        <extracomment>A mistake: the boxes it lost against the best, and the better edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка позиций: %v из %m</source>
        <extracomment>The review&apos;s progress: %v positions valued of %m.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценить заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Начало раунда, ходов: %n</source>
        <extracomment>%3 is the mover&apos;s name, %4 the move&apos;s edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Ход %1 из %2: %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход ещё оценивается…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка остановлена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клеток, которые %1 возьмёт при лучшей игре: до хода %2, после хода %3 (точно).</source>
        <extracomment>%1 is the mover&apos;s name; the figures are the boxes it can still take with best play, counting what the move took; exact.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клеток, которые %1 возьмёт при лучшей игре: до хода %2, после хода %3 (оценка).</source>
        <extracomment>The same figures, estimated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: %1 (пунктир на поле).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход %1: %2, %3</source>
        <extracomment>A mistake in the list: the move&apos;s number, its edge (such as V4,2), then what it lost and the better edge.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход %1: %2, %3 (оценка)</source>
        <extracomment>The same, for a mistake found before the end of the round was in reach.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <extracomment>No mistakes in a side&apos;s list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::Score</name>
    <message>
        <source>Итак...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги раунда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выиграл</source>
        <extracomment>Of a side: it won the round.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продул</source>
        <extracomment>Of a side, colloquial: it lost the round.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки: %1 : %2</source>
        <extracomment>The round&apos;s boxes: player 1&apos;s, then the other side&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чистая игра: без подсказок и отмен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подсказок: %1, ходов отменено: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::TCP</name>
    <message>
        <source>Сетевые установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя хоста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждать сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время ожидания истекло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт %1; других адресов, кроме 127.0.0.1, у этого компьютера нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт %1; адреса этого компьютера: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tromel::ViewMenu</name>
    <message>
        <source>&amp;Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;50 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25&amp;0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;300 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать &amp;точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать &amp;последний ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
