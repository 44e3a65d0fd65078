<?xml version="1.0" encoding="UTF-8"?>
<qarn>
<versionsNr>3.0</versionsNr>
<wsArt>17</wsArt>
<schein><lottoTipp>02,1,
 03,04,05,06</lottoTipp><lottoTipp>06,05,04,03,02,01</lottoTipp></schein><!-- ä 😀 --><schein><lottoTipp>3,01,02,04,05,46</lottoTipp></schein>
</qarn>
