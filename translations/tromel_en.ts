<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BoardSetup</name>
    <message>
        <source>Игрок 1</source>
        <extracomment>The first side&apos;s name, in the score frames, after &quot;Сейчас ходит:&quot; and in the results.</extracomment>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Игра вдвоем на одном поле</source>
        <translation>Two Players at One Board</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>Игра против компьютера</source>
        <translation>Against the Computer</translation>
    </message>
    <message>
        <source>Комп</source>
        <extracomment>The computer as a side, short for &quot;компьютер&quot;: in the score frames, after &quot;Сейчас ходит:&quot; and in the results.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Игра вдвоем по сети</source>
        <translation>Two Players over the Network</translation>
    </message>
    <message>
        <source>Сеть</source>
        <extracomment>The other side over the network, as a side&apos;s name.</extracomment>
        <translation>Network</translation>
    </message>
    <message>
        <source>Игра вдвоем по модему</source>
        <translation>Two Players by Modem</translation>
    </message>
    <message>
        <source>Модем</source>
        <extracomment>The other side over the modem line, as a side&apos;s name.</extracomment>
        <translation>Modem</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>клетка %1, %2 — %3</source>
        <extracomment>A box and the side that took it.</extracomment>
        <translation>box %1, %2 — %3</translation>
    </message>
    <message>
        <source>клетка %1, %2, проведено сторон: %3</source>
        <extracomment>A box nobody has taken yet, and how many of its four sides are drawn.</extracomment>
        <translation>box %1, %2, sides drawn: %3</translation>
    </message>
    <message>
        <source>Вертикальная линия справа от клетки %1, %2</source>
        <translation>Vertical line right of box %1, %2</translation>
    </message>
    <message>
        <source>Горизонтальная линия под клеткой %1, %2</source>
        <translation>Horizontal line below box %1, %2</translation>
    </message>
    <message>
        <source>%1, проведена</source>
        <extracomment>Of a line (feminine): drawn already, or still free to draw.</extracomment>
        <translation>%1, drawn</translation>
    </message>
    <message>
        <source>%1, свободна</source>
        <translation>%1, free</translation>
    </message>
    <message>
        <source>Слева: %1; справа: %2</source>
        <extracomment>The boxes left and right of a vertical line, or above and below a horizontal one.</extracomment>
        <translation>Left: %1; right: %2</translation>
    </message>
    <message>
        <source>Сверху: %1; снизу: %2</source>
        <translation>Above: %1; below: %2</translation>
    </message>
    <message>
        <source>Игровое поле: раунд закончен</source>
        <translation>Game board: round over</translation>
    </message>
    <message>
        <source>Игровое поле: ходит %1</source>
        <extracomment>The board&apos;s name for a screen reader, with the side to move.</extracomment>
        <translation>Game board: %1 to move</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Точки: %1 — %2, %3 — %4.</source>
        <extracomment>The round&apos;s boxes (points) of each side, as in the frame &quot; Точки: &quot;.</extracomment>
        <translation>Boxes: %1 — %2, %3 — %4.</translation>
    </message>
    <message>
        <source>Счет: %1 — %2, %3 — %4.</source>
        <extracomment>The rounds won by each side, as in the frame &quot; Счет: &quot;.</extracomment>
        <translation>Score: %1 — %2, %3 — %4.</translation>
    </message>
    <message>
        <source>Последний ход (%1): %2.</source>
        <extracomment>The side that played the last turn, and the lines it drew.</extracomment>
        <translation>Last turn (%1): %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>лишний файл «%1»: открывается одна партия</source>
        <translation>extra file &apos;%1&apos;: only one game can be opened</translation>
    </message>
    <message>
        <source>Использование: tromel [параметры] [файл | ссылка]
Точки и квадраты: вдвоём, против компьютера, по сети или по модему.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.
  --             Дальше только имя файла, даже начатое с «-».

Аргументы:
  файл           Сохранённая партия (.tromel), открываемая при запуске.
  ссылка         Приглашение tromel://meet/… : встреча через Интернет.
</source>
        <extracomment>The output of --help. Keep the options&apos; names and the columns as they are.</extracomment>
        <translation>Usage: tromel [options] [file | link]
Dots and boxes: two players at one board, against the computer, over the network or by modem.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --             Only a file name follows, even one that starts with &apos;-&apos;.

Arguments:
  file           A saved game (.tromel) to open at start.
  link           An invitation, tromel://meet/…: a meeting over the internet.
</translation>
    </message>
</context>
<context>
    <name>LinkModule</name>
    <message>
        <source>Модуль игры по сети и по модему не найден:
%1</source>
        <translation>The module for network and modem play was not found:
%1</translation>
    </message>
    <message>
        <source>в нём нет окон связи</source>
        <translation>it has no link windows</translation>
    </message>
    <message>
        <source>Модуль игры по сети и по модему не загружается:
%1
%2</source>
        <translation>The module for network and modem play cannot be loaded:
%1
%2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Вы уверены?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>это не файл, а папка</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это не файл, а именованный канал</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>это не файл, а устройство</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>это не файл, а сокет</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>Партии tromel (*.%1)</source>
        <translation>tromel games (*.%1)</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ, партия не может быть такой длинной</source>
        <translation>the file is larger than %1 MiB, longer than any game can be</translation>
    </message>
    <message>
        <source>строка длиннее %1 знаков</source>
        <translation>a line is longer than %1 characters</translation>
    </message>
    <message>
        <source>это не сохранённая партия</source>
        <translation>it is not a saved game</translation>
    </message>
    <message>
        <source>партия записана более новой версией игры (формат %1, а эта версия читает формат %2)</source>
        <translation>it was saved by a newer version of the game (format %1; this version reads format %2)</translation>
    </message>
    <message>
        <source>не прочесть режим, уровень, счёт или раунд</source>
        <translation>the mode, the level, the score or a round cannot be read</translation>
    </message>
    <message>
        <source>здесь должны быть ходы вида $V74 или $H43 и $P в конце</source>
        <translation>moves such as $V74 or $H43 belong here, with $P at the end</translation>
    </message>
    <message>
        <source>ход за пределы поля</source>
        <translation>a move off the board</translation>
    </message>
    <message>
        <source>ход на уже проведённую линию</source>
        <translation>a move on a line already drawn</translation>
    </message>
    <message>
        <source>ход передан после взятой клетки, а взявший ходит снова</source>
        <translation>the turn passes after a box was taken, but whoever takes a box moves again</translation>
    </message>
    <message>
        <source>линия не взяла клетку, и ход здесь переходит: нужен $P</source>
        <translation>the line took no box, so the turn passes here: $P is missing</translation>
    </message>
    <message>
        <source>раунд перед этим не доигран</source>
        <translation>the round before this one is unfinished</translation>
    </message>
    <message>
        <source>счёт раундов не сходится с сыгранными раундами</source>
        <translation>the rounds won do not match the rounds played</translation>
    </message>
    <message>
        <source>Партия «%1» не открыта: %2.</source>
        <translation>The game &quot;%1&quot; was not opened: %2.</translation>
    </message>
    <message>
        <source>Партия «%1» не открыта, строка %2: %3.</source>
        <translation>The game &quot;%1&quot; was not opened, line %2: %3.</translation>
    </message>
    <message>
        <source>Партия не сохранена в «%1»: её запись длиннее %2 МиБ, а такую не открыть.</source>
        <translation>The game was not saved to &quot;%1&quot;: it would take more than %2 MiB, and a file that long cannot be opened.</translation>
    </message>
    <message>
        <source>Партия не сохранена в «%1»: %2.</source>
        <translation>The game was not saved to &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Нет места на диске</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Файловая система доступна только для чтения</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Доступ запрещён</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Файл или каталог не существует</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Часть пути не является каталогом</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>Это каталог</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Слишком много символических ссылок</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Устройство или ресурс заняты</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Файл уже существует</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Системная ошибка %1 (%2)</source>
        <translation>System error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>tromel::App</name>
    <message>
        <source>Войти во встречу %1 по приглашению? Игра на этом поле закончится.</source>
        <translation>Join meeting %1 from the invitation? The game on this board will end.</translation>
    </message>
    <message>
        <source>Приглашение</source>
        <translation>Invitation</translation>
    </message>
</context>
<context>
    <name>tromel::Avtor</name>
    <message>
        <source>tromel</source>
        <extracomment>The game&apos;s name, as the about box shows it.</extracomment>
        <translation>tromel</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the Author</translation>
    </message>
    <message>
        <source>Две взятые клетки: с красным кружком и с малиновым</source>
        <extracomment>The about box&apos;s picture: two boxes taken, one with a red circle, one with a crimson one.</extracomment>
        <translation>Two boxes taken: one with a red circle, one with a crimson one</translation>
    </message>
</context>
<context>
    <name>tromel::BoardWindow</name>
    <message>
        <source> Счет: </source>
        <translation> Score: </translation>
    </message>
    <message>
        <source> Точки: </source>
        <extracomment>The frame of the round&apos;s boxes (points) each side holds.</extracomment>
        <translation> Boxes: </translation>
    </message>
    <message>
        <source>Сейчас ходит:</source>
        <translation>Turn:</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Новая</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Выход в &amp;меню</source>
        <translation>Back to &amp;Menu</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Что это за игра?</source>
        <translation>&amp;What Is This Game?</translation>
    </message>
    <message>
        <source>&amp;Об авторе</source>
        <translation>&amp;About the Author</translation>
    </message>
    <message>
        <source>Сюда нельзя ходить!</source>
        <translation>You can&apos;t move there!</translation>
    </message>
    <message>
        <source>Эй!</source>
        <translation>Hey!</translation>
    </message>
    <message>
        <source>Раунд закончен!</source>
        <translation>Round over!</translation>
    </message>
    <message>
        <source>Всем! Всем! Всем!</source>
        <translation>Attention, everyone!</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Выход в меню</source>
        <translation>Back to Menu</translation>
    </message>
    <message>
        <source>Ходит компьютер</source>
        <translation>The computer is moving</translation>
    </message>
    <message>
        <source>Ваш ход</source>
        <translation>Your turn</translation>
    </message>
</context>
<context>
    <name>tromel::ComputerOpponent</name>
    <message>
        <source>&amp;Обычный</source>
        <translation>&amp;Ordinary</translation>
    </message>
    <message>
        <source>С&amp;редний</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;Сильный</source>
        <translation>&amp;Strong</translation>
    </message>
    <message>
        <source>&amp;Уровень</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Ход компьютера по шагам</source>
        <translation>Computer&apos;s Turn &amp;Step by Step</translation>
    </message>
    <message>
        <source>&amp;Новичок</source>
        <translation>&amp;Novice</translation>
    </message>
</context>
<context>
    <name>tromel::DsSocket</name>
    <message>
        <source>Время ожидания соединения истекло</source>
        <translation>The connection timed out</translation>
    </message>
</context>
<context>
    <name>tromel::HelpWindow</name>
    <message>
        <source>Что это за игра?</source>
        <translation>What Is This Game?</translation>
    </message>
</context>
<context>
    <name>tromel::InternetChoice</name>
    <message>
        <source>Через Интернет</source>
        <translation>Through the internet</translation>
    </message>
    <message>
        <source>Сервер встреч:</source>
        <translation>Meeting server:</translation>
    </message>
    <message>
        <source>Сервер встреч записывается как имя или адрес и порт, например %1.</source>
        <translation>Write the meeting server as a name or an address and a port, such as %1.</translation>
    </message>
    <message>
        <source>Случайный соперник</source>
        <translation>Random opponent</translation>
    </message>
    <message>
        <source>общедоступный</source>
        <extracomment>Shown greyed in the empty server field: the program&apos;s list of public servers is used.</extracomment>
        <translation>public</translation>
    </message>
</context>
<context>
    <name>tromel::Invitation</name>
    <message>
        <source>В приглашении %1 нет кода встречи из двенадцати цифр.</source>
        <translation>The invitation %1 holds no twelve-digit meeting code.</translation>
    </message>
    <message>
        <source>В приглашении %1 неверно записан сервер встреч.</source>
        <translation>The invitation %1 names its meeting server wrongly.</translation>
    </message>
    <message>
        <source>Приглашение %1 повреждено: в нем лишнее или неверное.</source>
        <translation>The invitation %1 is damaged: it has something extra or wrong in it.</translation>
    </message>
    <message>
        <source>Адрес %1 не приглашение в игру: приглашение выглядит так: tromel://meet/4829-1533-7104.</source>
        <extracomment>The example is the form of an invitation, kept as it stands.</extracomment>
        <translation>%1 is not an invitation to a game; an invitation looks like this: tromel://meet/4829-1533-7104.</translation>
    </message>
</context>
<context>
    <name>tromel::LinkWindow</name>
    <message>
        <source>Соединить</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть порт</source>
        <translation>Close Port</translation>
    </message>
    <message>
        <source>Соединиться с другим компьютером</source>
        <extracomment>The calling role&apos;s option button, as a screen reader reads it: this computer calls the other.</extracomment>
        <translation>Connect to the other computer</translation>
    </message>
    <message>
        <source>Ждать, пока соединится другой компьютер</source>
        <extracomment>The waiting role&apos;s option button, as a screen reader reads it: this computer waits for the other&apos;s call.</extracomment>
        <translation>Wait for the other computer to connect</translation>
    </message>
</context>
<context>
    <name>tromel::Lobby</name>
    <message>
        <source>Сервер встреч %1 не ответил.</source>
        <translation>The meeting server %1 did not answer.</translation>
    </message>
</context>
<context>
    <name>tromel::MSComm</name>
    <message>
        <source>Порт закрыт</source>
        <translation>The port is closed</translation>
    </message>
    <message>
        <source>Неверный номер порта: %1</source>
        <translation>Invalid port number: %1</translation>
    </message>
    <message>
        <source>%1: Буфер передачи переполнен</source>
        <translation>%1: the transmit buffer is full</translation>
    </message>
    <message>
        <source>%1: Устройство отключено</source>
        <translation>%1: the device is disconnected</translation>
    </message>
</context>
<context>
    <name>tromel::Meeting</name>
    <message>
        <source>Не хватает памяти, чтобы вычислить ключи встречи.</source>
        <translation>Not enough memory to work out the meeting&apos;s keys.</translation>
    </message>
    <message>
        <source>Сервер встреч %1 не ответил.</source>
        <translation>The meeting server %1 did not answer.</translation>
    </message>
    <message>
        <source>Под этим кодом никто не ждёт. Проверьте код встречи или попросите у другого игрока новый.</source>
        <translation>Nobody is waiting under this code. Check the meeting code, or ask the other player for a new one.</translation>
    </message>
</context>
<context>
    <name>tromel::MeetingWay</name>
    <message>
        <source>Код встречи — это двенадцать цифр, например 4829-1533-7104.</source>
        <translation>A meeting code is twelve digits, such as 4829-1533-7104.</translation>
    </message>
    <message>
        <source>Код встречи: %1 — назовите его другому игроку</source>
        <translation>Meeting code: %1 — tell it to the other player</translation>
    </message>
    <message>
        <source>Соединение с сервером встреч %1…</source>
        <translation>Connecting to the meeting server %1…</translation>
    </message>
    <message>
        <source>Код встречи:</source>
        <translation>Meeting code:</translation>
    </message>
    <message>
        <source>Войти по коду</source>
        <translation>Join with code</translation>
    </message>
    <message>
        <source>Получить код</source>
        <translation>Get a code</translation>
    </message>
    <message>
        <source>Поиск соперника на сервере встреч %1…</source>
        <translation>Looking for an opponent on the meeting server %1…</translation>
    </message>
</context>
<context>
    <name>tromel::Mode1</name>
    <message>
        <source>Игровое меню</source>
        <translation>Game Menu</translation>
    </message>
    <message>
        <source>Выбираем противника.</source>
        <translation>Choose your opponent.</translation>
    </message>
    <message>
        <source>Другой игрок</source>
        <translation>Another Player</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Модем (в проекте)</source>
        <translation>Modem (in progress)</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
</context>
<context>
    <name>tromel::Modem</name>
    <message>
        <source>Линия занята</source>
        <translation>Line busy</translation>
    </message>
    <message>
        <source>Нет гудка</source>
        <translation>No dial tone</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Установки модема</source>
        <translation>Modem Settings</translation>
    </message>
    <message>
        <source>Телефон:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Ждать звонка</source>
        <translation>Wait for a Call</translation>
    </message>
    <message>
        <source>Ждём звонка на %1…</source>
        <translation>Waiting for a call on %1…</translation>
    </message>
    <message>
        <source>Порт модема</source>
        <extracomment>The frame of the four COM ports, as a screen reader reads it.</extracomment>
        <translation>Modem port</translation>
    </message>
</context>
<context>
    <name>tromel::MqttClient</name>
    <message>
        <source>Сервер встреч %1 отказал в соединении.</source>
        <translation>The meeting server %1 refused the connection.</translation>
    </message>
    <message>
        <source>Сервер встреч %1 не принял сообщение.</source>
        <translation>The meeting server %1 did not accept a message.</translation>
    </message>
    <message>
        <source>Программа не успевала принимать сообщения сервера встреч %1.</source>
        <translation>The game could not keep up with the messages of the meeting server %1.</translation>
    </message>
    <message>
        <source>Сервер встреч %1 не найден.</source>
        <translation>The meeting server %1 was not found.</translation>
    </message>
    <message>
        <source>Сервер встреч %1 не прошёл проверку TLS (или не говорит по TLS).</source>
        <translation>The meeting server %1 failed the TLS check (or does not speak TLS).</translation>
    </message>
    <message>
        <source>Сервер встреч %1 перестал отвечать.</source>
        <translation>The meeting server %1 stopped answering.</translation>
    </message>
    <message>
        <source>Связь с сервером встреч %1 прервалась.</source>
        <translation>The connection to the meeting server %1 was lost.</translation>
    </message>
    <message>
        <source>Сервер встреч %1 недоступен.</source>
        <translation>The meeting server %1 cannot be reached.</translation>
    </message>
</context>
<context>
    <name>tromel::PeerTexts</name>
    <message>
        <source>Вам сообщение!</source>
        <translation>A message for you!</translation>
    </message>
</context>
<context>
    <name>tromel::RecordMenu</name>
    <message>
        <source>&amp;Отменить ход</source>
        <translation>&amp;Undo Move</translation>
    </message>
    <message>
        <source>&amp;Вернуть ход</source>
        <translation>&amp;Redo Move</translation>
    </message>
    <message>
        <source>&amp;Подсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Сохранить партию…</source>
        <translation>&amp;Save Game…</translation>
    </message>
    <message>
        <source>О&amp;ткрыть партию…</source>
        <translation>&amp;Open Game…</translation>
    </message>
    <message>
        <source>Партия %1</source>
        <extracomment>The name a saved game is first offered under; %1 is the date and the time.</extracomment>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>Сохранить партию</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>Открыть партию</source>
        <translation>Open Game</translation>
    </message>
</context>
<context>
    <name>tromel::RemoteOpponent</name>
    <message>
        <source>Соединение закрыто!</source>
        <translation>Connection closed!</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Соперник не отвечает…</source>
        <translation>Your opponent is not answering…</translation>
    </message>
</context>
<context>
    <name>tromel::ReviewMenu</name>
    <message>
        <source>&amp;Разбор партии…</source>
        <translation>Re&amp;view Round…</translation>
    </message>
</context>
<context>
    <name>tromel::ReviewWindow</name>
    <message>
        <source>Разбор партии</source>
        <translation>Round Review</translation>
    </message>
    <message>
        <source>Ошибки: %1</source>
        <translation>Mistakes: %1</translation>
    </message>
    <message>
        <source>Оценка позиций: %v из %m</source>
        <extracomment>The review&apos;s progress: %v positions valued of %m.</extracomment>
        <translation>Valuing positions: %v of %m</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Оценить заново</source>
        <translation>Evaluate Again</translation>
    </message>
    <message numerus="yes">
        <source>Начало раунда, ходов: %n</source>
        <extracomment>The round&apos;s first position, and how many moves the round has.</extracomment>
        <translation>
            <numerusform>Start of the round, %n move</numerusform>
            <numerusform>Start of the round, %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>Ход %1 из %2: %3, %4</source>
        <extracomment>%3 is the mover&apos;s name, %4 the move&apos;s edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).</extracomment>
        <translation>Move %1 of %2: %3, %4</translation>
    </message>
    <message>
        <source>Ход ещё оценивается…</source>
        <translation>This move is still being evaluated…</translation>
    </message>
    <message>
        <source>Оценка остановлена.</source>
        <translation>Evaluation stopped.</translation>
    </message>
    <message>
        <source>Ошибка: %1 (пунктир на поле).</source>
        <extracomment>The move was a mistake: what it lost and the better edge, which the board shows dashed.</extracomment>
        <translation>Mistake: %1 (dashed on the board).</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3</source>
        <extracomment>A mistake in the list: the move&apos;s number, its edge (such as V4,2), then what it lost and the better edge.</extracomment>
        <translation>Move %1: %2, %3</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3 (оценка)</source>
        <extracomment>The same, for a mistake found before the end of the round was in reach.</extracomment>
        <translation>Move %1: %2, %3 (estimated)</translation>
    </message>
    <message>
        <source>нет</source>
        <extracomment>No mistakes in a side&apos;s list.</extracomment>
        <translation>none</translation>
    </message>
    <message numerus="yes">
        <source>−%n клеток, лучше %1</source>
        <extracomment>A mistake: the boxes it lost against the best, and the better edge, such as V4,2 (the right side of box (4, 2)) or H4,2 (its bottom).</extracomment>
        <translation>
            <numerusform>−%n box, better %1</numerusform>
            <numerusform>−%n boxes, better %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>отдал цепь из %n клеток</source>
        <extracomment>Why a move was a mistake: it let the other side take a whole chain of %n boxes.</extracomment>
        <translation>
            <numerusform>gave away a chain of %n box</numerusform>
            <numerusform>gave away a chain of %n boxes</numerusform>
        </translation>
    </message>
    <message>
        <source>открыл кольцо</source>
        <extracomment>Why a move was a mistake: it let the other side take a whole ring of boxes.</extracomment>
        <translation>opened a ring</translation>
    </message>
    <message>
        <source>отдал клетку</source>
        <extracomment>Why a move was a mistake: it let the other side take a box.</extracomment>
        <translation>gave away a box</translation>
    </message>
    <message numerus="yes">
        <source>отдал %n клеток</source>
        <extracomment>Why a move was a mistake: it let the other side take %n boxes.</extracomment>
        <translation>
            <numerusform>gave away %n box</numerusform>
            <numerusform>gave away %n boxes</numerusform>
        </translation>
    </message>
    <message>
        <source>взял все клетки и потерял контроль</source>
        <extracomment>Why a move was a mistake: it took the last boxes of a chain where leaving two kept control.</extracomment>
        <translation>took all the boxes and lost control</translation>
    </message>
    <message>
        <source>отказался от клеток, хотя не было выгоды</source>
        <extracomment>Why a move was a mistake: it left the last boxes of a chain to the other side where taking them was better.</extracomment>
        <translation>declined the boxes for no gain</translation>
    </message>
    <message>
        <source>не взял предложенную клетку</source>
        <extracomment>Why a move was a mistake: it drew elsewhere where a box could be taken.</extracomment>
        <translation>left the box on offer</translation>
    </message>
    <message numerus="yes">
        <source>не взял %n предложенных клеток</source>
        <extracomment>Why a move was a mistake: it drew elsewhere where %n boxes could be taken.</extracomment>
        <translation>
            <numerusform>left the %n box on offer</numerusform>
            <numerusform>left the %n boxes on offer</numerusform>
        </translation>
    </message>
    <message>
        <source>Раунд</source>
        <extracomment>The name of the list of the game&apos;s rounds, for a screen reader.</extracomment>
        <translation>Round</translation>
    </message>
    <message>
        <source>Какой раунд разбирать</source>
        <translation>The round to review</translation>
    </message>
    <message>
        <source>Предыдущий ход</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Предыдущий ход (←)</source>
        <translation>Previous move (←)</translation>
    </message>
    <message>
        <source>Следующий ход</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Следующий ход (→)</source>
        <translation>Next move (→)</translation>
    </message>
    <message>
        <source>Клетки считаются до конца раунда, вместе со взятыми этим ходом. V7,5 — правая сторона клетки в ряду 7, столбце 5; H7,5 — её нижняя сторона.</source>
        <extracomment>Under the mistakes: what the figures count, and how the edges are named (the numbers along the board&apos;s edges).</extracomment>
        <translation>Boxes are counted to the end of the round, with those the move took. V7,5 is the right side of the box in row 7, column 5; H7,5 is its bottom.</translation>
    </message>
    <message>
        <source>Раунд %1</source>
        <extracomment>A finished round in the list of the game&apos;s rounds, by its number in the game.</extracomment>
        <translation>Round %1</translation>
    </message>
    <message>
        <source>Раунд %1 (идёт)</source>
        <extracomment>The round being played, in the same list.</extracomment>
        <translation>Round %1 (in play)</translation>
    </message>
    <message>
        <source>Сколько клеток %1 возьмёт при лучшей игре:</source>
        <extracomment>Over the figures: whose boxes they count, %1 the mover&apos;s name.</extracomment>
        <translation>Boxes %1 takes with best play:</translation>
    </message>
    <message numerus="yes">
        <source>До хода: %n клеток, после: %1 (точно)</source>
        <extracomment>The boxes the mover takes with best play from the position before the move and from after it, counting what the move took; %1 is the figure after; exact.</extracomment>
        <translation>
            <numerusform>Before the move: %n box, after: %1 (exact)</numerusform>
            <numerusform>Before the move: %n boxes, after: %1 (exact)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>До хода: %n клеток, после: %1 (оценка)</source>
        <extracomment>The same figures, estimated.</extracomment>
        <translation>
            <numerusform>Before the move: %n box, after: %1 (estimated)</numerusform>
            <numerusform>Before the move: %n boxes, after: %1 (estimated)</numerusform>
        </translation>
    </message>
    <message>
        <source>Ошибка: %1 (пунктир на поле) — %2.</source>
        <extracomment>The same, and why, such as &quot;отдал цепь из 5 клеток&quot;.</extracomment>
        <translation>Mistake: %1 (dashed on the board) — %2.</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3 — %4</source>
        <extracomment>A mistake in the list as above, and why, such as &quot;отдал цепь из 5 клеток&quot;.</extracomment>
        <translation>Move %1: %2, %3 — %4</translation>
    </message>
    <message>
        <source>Ход %1: %2, %3 (оценка) — %4</source>
        <extracomment>The same, for a mistake found before the end of the round was in reach.</extracomment>
        <translation>Move %1: %2, %3 (estimated) — %4</translation>
    </message>
    <message>
        <source>Номер хода</source>
        <extracomment>The review&apos;s slider, as a screen reader reads it: how many moves of the round the board shows.</extracomment>
        <translation>Move number</translation>
    </message>
    <message>
        <source>Оценка позиций</source>
        <extracomment>The review&apos;s progress bar, as a screen reader reads it.</extracomment>
        <translation>Valuing positions</translation>
    </message>
</context>
<context>
    <name>tromel::Score</name>
    <message>
        <source>Итак...</source>
        <translation>So...</translation>
    </message>
    <message>
        <source>Итоги раунда</source>
        <translation>Round Results</translation>
    </message>
    <message>
        <source>Выиграл</source>
        <extracomment>Of a side: it won the round.</extracomment>
        <translation>Won</translation>
    </message>
    <message>
        <source>Продул</source>
        <extracomment>Of a side, colloquial: it lost the round.</extracomment>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Ничья</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Точки: %1 : %2</source>
        <extracomment>The round&apos;s boxes: player 1&apos;s, then the other side&apos;s.</extracomment>
        <translation>Boxes: %1 : %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Разбор…</source>
        <translation>Review…</translation>
    </message>
    <message>
        <source>Разбор партии</source>
        <translation>Review the round</translation>
    </message>
    <message>
        <source>Чистая игра: без подсказок и отмен</source>
        <translation>A clean game: no hints, no take-backs</translation>
    </message>
    <message>
        <source>подсказок: %1, ходов отменено: %2</source>
        <translation>hints: %1, moves taken back: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A side&apos;s result as a screen reader reads it: the side, its verdict, the rounds it has won (&quot;Игрок 1: Выиграл, 1&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A side&apos;s verdict as a screen reader reads it (&quot;Игрок 1: Выиграл&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, выиграно раундов: %2</source>
        <extracomment>A side&apos;s rounds won as a screen reader reads it.</extracomment>
        <translation>%1, rounds won: %2</translation>
    </message>
</context>
<context>
    <name>tromel::TCP</name>
    <message>
        <source>Сетевые установки</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>Имя хоста:</source>
        <translation>Host name:</translation>
    </message>
    <message>
        <source>Ждать сервер</source>
        <translation>Wait as the Server</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Время ожидания истекло</source>
        <translation>The wait has timed out</translation>
    </message>
    <message>
        <source>Порт %1; других адресов, кроме 127.0.0.1, у этого компьютера нет.</source>
        <translation>Port %1; this computer has no address but 127.0.0.1.</translation>
    </message>
    <message>
        <source>Порт %1; адреса этого компьютера: %2</source>
        <translation>Port %1; this computer&apos;s addresses: %2</translation>
    </message>
    <message>
        <source>Копировать приглашение</source>
        <translation>Copy invitation</translation>
    </message>
    <message>
        <source>Соединить</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>tromel::ViewMenu</name>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>1&amp;50 %</source>
        <translation>1&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;200 %</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>25&amp;0 %</source>
        <translation>25&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;300 %</source>
        <translation>&amp;300 %</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Показывать &amp;последний ход</source>
        <translation>Show Last &amp;Move</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Как в системе</source>
        <translation>&amp;System Language</translation>
    </message>
    <message>
        <source>Показывать &amp;узлы сетки</source>
        <extracomment>The lattice&apos;s dots at the corners of the boxes, not the boxes counted in &quot;Точки:&quot;.</extracomment>
        <translation>Show Grid &amp;Dots</translation>
    </message>
    <message>
        <source>&amp;Контрастные цвета</source>
        <translation>&amp;High-Contrast Colours</translation>
    </message>
</context>
</TS>
