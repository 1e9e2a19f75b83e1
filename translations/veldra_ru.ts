<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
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
</context>
<context>
    <name>CellPainting</name>
    <message>
        <source>Clear current deployment?</source>
        <translation>Очистить текущую расстановку?</translation>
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
