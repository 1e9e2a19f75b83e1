<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Load</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Нейтральная</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
    <message>
        <source>There was not enough memory to finish this</source>
        <translation>Для этой операции не хватило памяти</translation>
    </message>
</context>
<context>
    <name>BattleBrowser</name>
    <message>
        <source>Battles</source>
        <translation>Сражения</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Show the battles of another folder</source>
        <translation>Показать сражения другой папки</translation>
    </message>
    <message>
        <source>Filter by battle or map</source>
        <translation>Фильтр по сражению или карте</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>По имени</translation>
    </message>
    <message>
        <source>By map</source>
        <translation>По карте</translation>
    </message>
    <message>
        <source>Most German</source>
        <translation>Больше всего немецких</translation>
    </message>
    <message>
        <source>Most Russian</source>
        <translation>Больше всего русских</translation>
    </message>
    <message>
        <source>Most neutral</source>
        <translation>Больше всего нейтральных</translation>
    </message>
    <message>
        <source>No battles folder: the game&apos;s install record was not found</source>
        <translation>Нет папки сражений: запись об установке игры не найдена</translation>
    </message>
    <message>
        <source>Battles folder</source>
        <translation>Папка сражений</translation>
    </message>
    <message>
        <source>Reading battles: %1 of %2 done</source>
        <translation>Чтение сражений: готово %1 из %2</translation>
    </message>
    <message>
        <source>Battles: %1</source>
        <translation>Сражений: %1</translation>
    </message>
    <message>
        <source>, shown: %1</source>
        <translation>, показано: %1</translation>
    </message>
    <message>
        <source>%1 × %2 cells</source>
        <translation>%1 × %2 клеток</translation>
    </message>
    <message>
        <source>German %1, Russian %2, neutral %3</source>
        <translation>Немцы %1, русские %2, нейтральные %3</translation>
    </message>
    <message>
        <source>Map: %1</source>
        <translation>Карта: %1</translation>
    </message>
    <message>
        <source>German %1, Russian %2, neutral %3, other %4</source>
        <translation>Немцы %1, русские %2, нейтральные %3, прочие %4</translation>
    </message>
    <message>
        <source>other %1</source>
        <translation>прочие %1</translation>
    </message>
</context>
<context>
    <name>BattleFile</name>
    <message>
        <source>The file is not a battle file of the expected size</source>
        <translation>Файл не является файлом сражения ожидаемого размера</translation>
    </message>
    <message>
        <source>File maybe locked by another application</source>
        <translation>Возможно, файл заблокирован другим приложением</translation>
    </message>
    <message>
        <source>Unable to save a copy of %1</source>
        <translation>Не удалось сохранить копию %1</translation>
    </message>
    <message>
        <source>Error saving file, file maybe locked by another application. Close any open apps or save under a different name</source>
        <translation>Ошибка при сохранении: возможно, файл заблокирован другим приложением. Закройте другие открытые приложения или сохраните файл под другим именем</translation>
    </message>
    <message>
        <source>Unable to load %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>File may be locked by another application</source>
        <translation>Возможно, файл заблокирован другим приложением</translation>
    </message>
    <message>
        <source>The file is larger than any battle file can be (%1 MiB)</source>
        <translation>Файл больше, чем может быть любой файл сражения (%1 МиБ)</translation>
    </message>
</context>
<context>
    <name>BattleRoad</name>
    <message>
        <source>Unable to load %1: its cells do not read as bytes</source>
        <translation>Не удалось загрузить %1: его клетки не читаются как байты</translation>
    </message>
</context>
<context>
    <name>BattleSummary</name>
    <message>
        <source>Cannot find the map %1: the game&apos;s map folder is not known</source>
        <translation>Карта %1 не найдена: папка карт игры неизвестна</translation>
    </message>
    <message>
        <source>Cannot find the map %1: there is no %2 in %3</source>
        <translation>Карта %1 не найдена: в %3 нет %2</translation>
    </message>
    <message>
        <source>The picture of the map %1 could not be made</source>
        <translation>Не удалось создать изображение карты %1</translation>
    </message>
</context>
<context>
    <name>BrushSizeMenu</name>
    <message>
        <source>&amp;1 Cell</source>
        <translation>&amp;1 клетка</translation>
    </message>
    <message>
        <source>&amp;2 × 2 Cells</source>
        <translation>&amp;2 × 2 клетки</translation>
    </message>
    <message>
        <source>&amp;3 × 3 Cells</source>
        <translation>&amp;3 × 3 клетки</translation>
    </message>
    <message>
        <source>&amp;5 × 5 Cells</source>
        <translation>&amp;5 × 5 клеток</translation>
    </message>
    <message>
        <source>Brush &amp;Size</source>
        <translation>&amp;Размер кисти</translation>
    </message>
    <message>
        <source>S&amp;maller Brush</source>
        <translation>Кисть &amp;меньше</translation>
    </message>
    <message>
        <source>&amp;Larger Brush</source>
        <translation>Кисть &amp;больше</translation>
    </message>
</context>
<context>
    <name>CellCursorView</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>The map&apos;s cells: the arrow keys move the cell cursor, Space paints its cell</source>
        <translation>Клетки карты: клавиши со стрелками двигают курсор клетки, пробел закрашивает его клетку</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Столбец %1, строка %2, %3</translation>
    </message>
    <message>
        <source>; %1 by %2 cells framed</source>
        <translation>; в рамке %1 × %2 клеток</translation>
    </message>
</context>
<context>
    <name>CellPainting</name>
    <message>
        <source>Clear current deployment?</source>
        <translation>Очистить текущую расстановку?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Veldra edits the deployment zones of Kv3 battle files.</source>
        <translation>Veldra редактирует зоны расстановки в файлах сражений Kv3.</translation>
    </message>
    <message>
        <source>The language of the editor&apos;s texts, one of: %1. Without it the system&apos;s language counts.</source>
        <translation>Язык текстов редактора, один из: %1. Без этого параметра действует язык системы.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>КОД</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>СРАЖЕНИЕ</translation>
    </message>
    <message>
        <source>The battle file to load at start-up.</source>
        <translation>Файл сражения, загружаемый при запуске.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [%2]</source>
        <translation>Использование: %1 [параметры] [%2]</translation>
    </message>
    <message>
        <source>Only one battle file can be loaded.</source>
        <translation>Можно загрузить только один файл сражения.</translation>
    </message>
    <message>
        <source>veldra: no translation for the language %1; the texts stay English</source>
        <translation>veldra: перевода на язык %1 нет, тексты остаются английскими</translation>
    </message>
    <message>
        <source>With --lang: start in that language from now on. Without --lang: forget the language kept, so that the system&apos;s language counts again.</source>
        <translation>С --lang: впредь запускаться на этом языке. Без --lang: забыть сохранённый язык, чтобы снова действовал язык системы.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
</context>
<context>
    <name>CompareWithBattle</name>
    <message>
        <source>German</source>
        <translation>Немцы</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русские</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>нейтральная</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>значение %1</translation>
    </message>
    <message>
        <source>Compare With Battle…</source>
        <translation>Сравнить со сражением…</translation>
    </message>
    <message>
        <source>Compare Off</source>
        <translation>Закончить сравнение</translation>
    </message>
    <message>
        <source>Next Difference</source>
        <translation>Следующее различие</translation>
    </message>
    <message>
        <source>Previous Difference</source>
        <translation>Предыдущее различие</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>%1 here, %2 there</source>
        <translation>здесь %1, там %2</translation>
    </message>
    <message>
        <source>No cells differ</source>
        <translation>Различий в клетках нет</translation>
    </message>
    <message numerus="yes">
        <source>%n outside the map</source>
        <translation>
            <numerusform>%n вне карты</numerusform>
            <numerusform>%n вне карты</numerusform>
            <numerusform>%n вне карты</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells differ</source>
        <translation>
            <numerusform>%n клетка отличается</numerusform>
            <numerusform>%n клетки отличаются</numerusform>
            <numerusform>%n клеток отличаются</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeployFromEdges</name>
    <message>
        <source>Deploy From &amp;Edges…</source>
        <translation>Расстановка о&amp;т краёв…</translation>
    </message>
    <message>
        <source>The German and Russian bands overlap at cell %1, %2</source>
        <translation>Немецкая и русская полосы пересекаются в клетке %1, %2</translation>
    </message>
</context>
<context>
    <name>EdgeZonesDialog</name>
    <message>
        <source>west</source>
        <translation>запад</translation>
    </message>
    <message>
        <source>east</source>
        <translation>восток</translation>
    </message>
    <message>
        <source>north</source>
        <translation>север</translation>
    </message>
    <message>
        <source>south</source>
        <translation>юг</translation>
    </message>
    <message>
        <source>Deploy From Edges</source>
        <translation>Расстановка от краёв</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Край</translation>
    </message>
    <message>
        <source>Depth in cells</source>
        <translation>Глубина в клетках</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немцы</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русские</translation>
    </message>
    <message>
        <source>Every other cell of the map becomes neutral.</source>
        <translation>Все остальные клетки карты станут нейтральными.</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Paint</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Заливка области</translation>
    </message>
    <message>
        <source>Take Deployment</source>
        <translation>Перенос расстановки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Swap Sides</source>
        <translation>Обмен сторон</translation>
    </message>
    <message>
        <source>Fill Selection</source>
        <translation>Заливка выделения</translation>
    </message>
    <message>
        <source>Flip Left–Right</source>
        <translation>Отражение слева направо</translation>
    </message>
    <message>
        <source>Flip Top–Bottom</source>
        <translation>Отражение сверху вниз</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Поворот на 180°</translation>
    </message>
    <message>
        <source>Deploy From Edges</source>
        <translation>Расстановка от краёв</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>На устройстве не осталось места</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система только для чтения</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Слишком большой</translation>
    </message>
</context>
<context>
    <name>Kv3Reg</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
</context>
<context>
    <name>MapConv</name>
    <message>
        <source>Cannot Locate The Following Files :</source>
        <translation>Не найдены следующие файлы :</translation>
    </message>
    <message>
        <source>Cannot Locate The Following Directories :</source>
        <translation>Не найдены следующие папки :</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунду</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Cant find %1</source>
        <translation>Не удалось найти %1</translation>
    </message>
    <message>
        <source>Cannot convert %1: it is not a regular file</source>
        <translation>Не удалось преобразовать %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot start the converter: the path %1 holds a double quote</source>
        <translation>Не удалось запустить конвертер: путь %1 содержит двойную кавычку</translation>
    </message>
    <message>
        <source>Cannot start the converter: its command line is longer than %1 characters:</source>
        <translation>Не удалось запустить конвертер: его командная строка длиннее %1 символов:</translation>
    </message>
    <message>
        <source>The converter did not end within %1 and has been stopped:</source>
        <translation>Конвертер не завершился за %1 и был остановлен:</translation>
    </message>
    <message>
        <source>Cannot start the converter %1</source>
        <translation>Не удалось запустить конвертер %1</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Cannot convert %1: the converter ended without writing %2</source>
        <translation>Не удалось преобразовать %1: конвертер завершился, не записав %2</translation>
    </message>
</context>
<context>
    <name>MapDescriptor</name>
    <message>
        <source>Unable to find %1</source>
        <translation>Не удалось найти %1</translation>
    </message>
    <message>
        <source>Unable to obtain deployment size from %1</source>
        <translation>Не удалось определить размер зоны расстановки по файлу %1</translation>
    </message>
</context>
<context>
    <name>MapName</name>
    <message>
        <source>The battle&apos;s map name &quot;%1&quot; is not a plain file name: the map cannot be loaded</source>
        <translation>Имя карты сражения «%1» не является простым именем файла: карту нельзя загрузить</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>Error in Tga loading process</source>
        <translation>Ошибка при загрузке изображения TGA</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Where is map %1?</source>
        <translation>Где находится карта %1?</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
</context>
<context>
    <name>RecentBattles</name>
    <message>
        <source>%1 is no longer there. It is taken off the list of recent battles.</source>
        <translation>%1 больше нет. Файл убран из списка недавних сражений.</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>&amp;Recent Battles</source>
        <translation>&amp;Недавние сражения</translation>
    </message>
</context>
<context>
    <name>RecoverCommand</name>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Восстановить несохранённые изменения в %1 от %2?</translation>
    </message>
    <message>
        <source>%1 is no longer there. Choose the battle to put the recovered cells in.</source>
        <translation>%1 больше нет. Выберите сражение, в которое поместить восстановленные клетки.</translation>
    </message>
    <message>
        <source>%1 has changed since these changes were made. Put the recovered cells into it all the same?</source>
        <translation>%1 изменён после того, как были сделаны эти изменения. Всё равно поместить в него восстановленные клетки?</translation>
    </message>
    <message>
        <source>The unsaved changes in %1 cannot be recovered: the file is damaged. It is set aside.</source>
        <translation>Несохранённые изменения в %1 восстановить нельзя: файл повреждён. Он отложен в сторону.</translation>
    </message>
    <message>
        <source>The changes cannot go back into %1: it is larger than any battle file can be (%2 MiB). Choose the battle to put the recovered cells in.</source>
        <translation>Изменения нельзя вернуть в %1: файл больше, чем может быть файл сражения (%2 МиБ). Выберите сражение, в которое поместить восстановленные клетки.</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Сн&amp;ять выделение</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Flip &amp;Left–Right</source>
        <translation>Отразить слева &amp;направо</translation>
    </message>
    <message>
        <source>Flip Top–&amp;Bottom</source>
        <translation>Отразить св&amp;ерху вниз</translation>
    </message>
    <message>
        <source>R&amp;otate 180°</source>
        <translation>Пове&amp;рнуть на 180°</translation>
    </message>
    <message>
        <source>&amp;Swap Sides</source>
        <translation>Поменять &amp;стороны</translation>
    </message>
    <message>
        <source>&amp;Move Cells</source>
        <translation>Пере&amp;местить клетки</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Влево</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>В&amp;право</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Разместить</translation>
    </message>
    <message numerus="yes">
        <source>%n cells floating</source>
        <translation>
            <numerusform>%n клетка над картой</numerusform>
            <numerusform>%n клетки над картой</numerusform>
            <numerusform>%n клеток над картой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>Выделена %n клетка</numerusform>
            <numerusform>Выделено %n клетки</numerusform>
            <numerusform>Выделено %n клеток</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no deployment cells (line %1, column %2: %3)</source>
        <translation>В буфере обмена нет клеток расстановки (строка %1, столбец %2: %3)</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Cant find map in default directory, please select the required map</source>
        <translation>Карта не найдена в папке по умолчанию. Выберите нужную карту</translation>
    </message>
    <message>
        <source>Unable to locate map</source>
        <translation>Не удалось найти карту</translation>
    </message>
    <message>
        <source>Executing Kv2Tga with %1</source>
        <translation>Kv2Tga обрабатывает %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>veldra: %1 is not a regular file of your own: it is left alone, and the settings of this run are not kept</source>
        <translation>veldra: %1 — не ваш обычный файл: он остаётся нетронутым, а настройки этого запуска не сохраняются</translation>
    </message>
</context>
<context>
    <name>TData</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>This file or its folder is read-only. Choose another name.</source>
        <translation>Файл или его папка доступны только для чтения. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Kv3 Battle Maker Game</source>
        <translation>Файл сражения Kv3</translation>
    </message>
    <message>
        <source>Kv3 Map File</source>
        <translation>Файл карты Kv3</translation>
    </message>
    <message>
        <source>Take Deployment From Battle</source>
        <translation>Взять расстановку из сражения</translation>
    </message>
    <message>
        <source>Compare With Battle</source>
        <translation>Сравнить со сражением</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>German</source>
        <translation>Немцы</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русские</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>нейтральная</translation>
    </message>
    <message>
        <source>No battle loaded</source>
        <translation>Сражение не загружено</translation>
    </message>
    <message>
        <source>%1 · map %2</source>
        <translation>%1 · карта %2</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>German %1 · Russian %2 · neutral %3</source>
        <translation>Немцы %1 · русские %2 · нейтральные %3</translation>
    </message>
    <message>
        <source>Cell %1, %2: %3</source>
        <translation>Клетка %1, %2: %3</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The map picture of %1 could not be made</source>
        <translation>Не удалось создать изображение карты %1</translation>
    </message>
    <message>
        <source>Mirrored left–right</source>
        <translation>Зеркально слева направо</translation>
    </message>
    <message>
        <source>Mirrored top–bottom</source>
        <translation>Зеркально сверху вниз</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>Поворот на 180°</translation>
    </message>
    <message>
        <source>German %1 · Russian %2 · neutral %3 · other %4</source>
        <translation>Немцы %1 · русские %2 · нейтральные %3 · прочие %4</translation>
    </message>
</context>
<context>
    <name>TToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
</context>
<context>
    <name>TfrmMapEdit</name>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Кисть</translation>
    </message>
    <message>
        <source>Brush: click or drag to paint cells (B)</source>
        <translation>Кисть: щёлкните или проведите, чтобы закрасить клетки (B)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle: drag to paint a rectangle of cells; Escape or a right click cancels (R)</source>
        <translation>Прямоугольник: проведите, чтобы закрасить прямоугольник клеток; Esc или правый щелчок отменяет (R)</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>&amp;Заливка</translation>
    </message>
    <message>
        <source>Flood fill: click to paint the connected cells of the same kind (F)</source>
        <translation>Заливка: щёлкните, чтобы закрасить связную область клеток одного вида (F)</translation>
    </message>
    <message>
        <source>Take Deployment From Battle…</source>
        <translation>Взять расстановку из сражения…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>С&amp;имметрия</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Mirror &amp;Left–Right</source>
        <translation>Зеркально &amp;слева направо</translation>
    </message>
    <message>
        <source>Mirror &amp;Top–Bottom</source>
        <translation>Зеркально с&amp;верху вниз</translation>
    </message>
    <message>
        <source>&amp;Rotate 180°</source>
        <translation>&amp;Повернуть на 180°</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>Kv3 Veldra Editor</source>
        <translation>Редактор Kv3 Veldra</translation>
    </message>
    <message>
        <source>ToolButton6</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Load deployment</source>
        <translation>Загрузить расстановку</translation>
    </message>
    <message>
        <source>ButtonSave</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save deployment</source>
        <translation>Сохранить расстановку</translation>
    </message>
    <message>
        <source>ButtonFill</source>
        <translation>Залить</translation>
    </message>
    <message>
        <source>Fill map with current selection</source>
        <translation>Залить всю карту выбранной стороной</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немцы</translation>
    </message>
    <message>
        <source>Select German deployment</source>
        <translation>Выбрать расстановку немцев</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русские</translation>
    </message>
    <message>
        <source>Select Russian deployment</source>
        <translation>Выбрать расстановку русских</translation>
    </message>
    <message>
        <source>Nuetral</source>
        <translation>Нейтр.</translation>
    </message>
    <message>
        <source>Select nuteral deployment</source>
        <translation>Выбрать нейтральные клетки</translation>
    </message>
    <message>
        <source>Text Labels</source>
        <translation>Подписи кнопок</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load BM</source>
        <translation>&amp;Открыть сражение</translation>
    </message>
    <message>
        <source>&amp;Save BM</source>
        <translation>&amp;Сохранить сражение</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Линия</translation>
    </message>
    <message>
        <source>Line: drag to paint a straight line of cells; Escape or a right click cancels (L)</source>
        <translation>Линия: проведите, чтобы закрасить прямую линию клеток; Esc или правый щелчок отменяет (L)</translation>
    </message>
    <message>
        <source>&amp;Browse Battles…</source>
        <translation>О&amp;бзор сражений…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>&amp;Select Rectangle</source>
        <translation>&amp;Выделение прямоугольником</translation>
    </message>
    <message>
        <source>Select: drag to select a rectangle of cells, Shift adds, Ctrl takes away; drag the selection to move it, with Ctrl a copy (S)</source>
        <translation>Выделение: перетаскивание выделяет прямоугольник клеток, Shift добавляет, Ctrl убирает; перетаскивание выделения перемещает его, с Ctrl — копию (S)</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Палочка</translation>
    </message>
    <message>
        <source>Magic &amp;Wand</source>
        <translation>Вол&amp;шебная палочка</translation>
    </message>
    <message>
        <source>Magic wand: click to select the connected cells of the same kind, Shift adds, Ctrl takes away (W)</source>
        <translation>Волшебная палочка: щелчок выделяет связные клетки того же вида, Shift добавляет, Ctrl убирает (W)</translation>
    </message>
</context>
<context>
    <name>UnfairCellsView</name>
    <message>
        <source>Show &amp;Unfair Cells</source>
        <translation>Показать &amp;нечестные клетки</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>честно</translation>
    </message>
    <message numerus="yes">
        <source>%n cells unfair</source>
        <translation>
            <numerusform>%n нечестная клетка</numerusform>
            <numerusform>%n нечестные клетки</numerusform>
            <numerusform>%n нечестных клеток</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Показать &amp;сетку</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit Screen</source>
        <translation>Под &amp;размер экрана</translation>
    </message>
</context>
<context>
    <name>veldra::TfrmAbout</name>
    <message>
        <source>Authors :</source>
        <translation>Авторы :</translation>
    </message>
    <message>
        <source>Credits :</source>
        <translation>Создатели :</translation>
    </message>
    <message>
        <source>Original concept : %1</source>
        <translation>Исходная идея : %1</translation>
    </message>
    <message>
        <source>Kv2Tga conversion util</source>
        <translation>Конвертер изображений Kv2Tga</translation>
    </message>
    <message>
        <source>Support :</source>
        <translation>Помощь :</translation>
    </message>
</context>
</TS>
