-- The demo plant's label layouts, for a Zebra printer of 203 dpi (the demo workstation's): the
-- European destination's box label and the deboning lines' entry label are record layouts
-- (printed by the station, Windows-1252 text: ^CI27); the box label template is a template
-- layout with its 203 and 300 dpi versions (UTF-8 text: ^CI28).
update varno_pcp.parametro_balanca set resolucao_impressora_zebra = '1';

update varno_ven.layout_exp set ativo = 1, novo_layout = 0,
       sql = 'select e.razao_social as "EMPRESA", :LOTE as "LOTE", :DIA as "DIA",
                     :DATA_PRODUCAO::date as "PRODUCAO", :DATA_ABATE::date as "ABATE",
                     :DATA_PRODUCAO::date + 90 as "VALIDADE"
                from varno_fis.empresa e
               where e.codigo_empresa = coalesce(varno.pkg_varno__get_empresa(), 1)'
 where id_layout_exp = 1;
insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values
  (1001, 1, 1, 0), (1002, 1, 2, 0), (1003, 1, 3, 0), (1004, 1, 4, 0), (1005, 1, 5, 0), (1006, 1, 6, 0),
  (1007, 1, 7, 0), (1008, 1, 8, 0);
insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,
                                        tamanho, conteudo, nome) values
  (10001, 1001, 1, 'C', null, null, '^XA^CI27^PW800^LL640', 'início'),
  (10002, 1002, 1, 'C', null, null, '^FO30,30^A0N,40,40^FD', 'empresa'),
  (10003, 1002, 2, 'V', null, null, 'EMPRESA', 'empresa'),
  (10004, 1002, 3, 'C', null, null, '^FS', 'empresa'),
  (10005, 1003, 1, 'C', null, null, '^FO30,100^A0N,30,30^FDLote: ', 'lote'),
  (10006, 1003, 2, 'V', null, null, 'LOTE', 'lote'),
  (10007, 1003, 3, 'C', null, null, '^FS', 'lote'),
  (10008, 1004, 1, 'C', null, null, '^FO30,150^A0N,30,30^FDAbate: ', 'abate'),
  (10009, 1004, 2, 'V', 'DD/MM/YYYY', null, 'ABATE', 'abate'),
  (10010, 1004, 3, 'C', null, null, '  Dia: ', 'dia'),
  (10011, 1004, 4, 'V', null, null, 'DIA', 'dia'),
  (10012, 1004, 5, 'C', null, null, '^FS', 'abate'),
  (10013, 1005, 1, 'C', null, null, '^FO30,200^A0N,30,30^FDProdução: ', 'produção'),
  (10014, 1005, 2, 'V', 'DD/MM/YYYY', null, 'PRODUCAO', 'produção'),
  (10015, 1005, 3, 'C', null, null, '  Validade: ', 'validade'),
  (10016, 1005, 4, 'V', 'DD/MM/YYYY', null, 'VALIDADE', 'validade'),
  (10017, 1005, 5, 'C', null, null, '^FS', 'produção'),
  (10018, 1006, 1, 'C', null, null, '^FO30,270^BY3^BCN,120,Y,N,N^FD', 'código de barras'),
  (10019, 1006, 2, 'V', null, null, 'LOTE', 'código de barras'),
  (10020, 1006, 3, 'C', null, null, '^FS', 'código de barras'),
  (10021, 1007, 1, 'C', null, null, '^FO30,450^A0N,24,24^FDMercado: União Europeia - Cota Hilton^FS', 'mercado'),
  (10022, 1008, 1, 'C', null, null, '^XZ', 'fim');

insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values
  (1001, 'ETIQUETA ENTRADA DESOSSA LINHA', 1, 0,
   'select o.id_ordem_producao as "OP", p.codigo_produto as "CODIGO", p.descricao as "PRODUTO",
           o.data as "DATA", o.quantidade as "QUANTIDADE"
      from varno_pcp.ordem_producao o
      join varno_ven.produto p on p.sequencial_produto = o.sequencial_produto
     where o.id_ordem_producao = :ID_ORDEM_PRODUCAO');
insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values
  (1011, 1001, 1, 0), (1012, 1001, 2, 0), (1013, 1001, 3, 1), (1014, 1001, 4, 0), (1015, 1001, 5, 0);
insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,
                                        tamanho, conteudo, nome) values
  (10101, 1011, 1, 'C', null, null, '^XA^CI27^PW800^LL400', 'início'),
  (10102, 1012, 1, 'C', null, null, '^FO30,30^A0N,36,36^FD', 'produto'),
  (10103, 1012, 2, 'V', null, null, 'PRODUTO', 'produto'),
  (10104, 1012, 3, 'C', null, null, '^FS', 'produto'),
  (10105, 1013, 1, 'C', null, 22, '^FO30,90^A0N,28,28^FD', 'colunas'),
  (10106, 1013, 2, 'V', null, 10, 'CODIGO', 'código'),
  (10107, 1013, 3, 'V', 'DD/MM/YYYY', 12, 'DATA', 'data'),
  (10108, 1013, 4, 'V', 'FM9G990', 8, 'QUANTIDADE', 'quantidade'),
  (10109, 1013, 5, 'C', null, 3, '^FS', 'colunas'),
  (10110, 1014, 1, 'C', null, null, '^FO30,150^BY2^BCN,100,Y,N,N^FD', 'ordem'),
  (10111, 1014, 2, 'V', 'FM00000000', null, 'OP', 'ordem'),
  (10112, 1014, 3, 'C', null, null, '^FS', 'ordem'),
  (10113, 1015, 1, 'C', null, null, '^XZ', 'fim');
update varno_pcp.linha_producao set id_layout_etq_entrada_desossa = 1001;

insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta,
                                  layout_etiqueta_300dpi) values
  (1002, 'ETIQUETA CAIXA MODELO ZPL', 1, 1,
   'select p.codigo_produto as "CODIGO", p.descricao as "PRODUTO", :NUMERO_CAIXA as "CAIXA",
           varno_ven.to_char_nls(:PESO::numeric, ''FM990D000'') as "PESO",
           to_char(:DATA_PRODUCAO::date, ''DD/MM/YYYY'') as "PRODUCAO"
      from varno_ven.produto p
     where p.codigo_produto = :CODIGO_PRODUTO',
   '^XA^CI28^PW800^LL640^FO30,30^A0N,40,40^FD<<PRODUTO>>^FS^FO30,90^A0N,30,30^FDCódigo: <<CODIGO>>^FS'
   '^FO30,140^A0N,30,30^FDPeso líquido: <<PESO>> kg^FS^FO30,190^A0N,30,30^FDProdução: <<PRODUCAO>>^FS'
   '^FO30,250^BY3^BCN,120,Y,N,N^FD<<CAIXA>>^FS^XZ',
   '^XA^CI28^PW1200^LL960^FO45,45^A0N,60,60^FD<<PRODUTO>>^FS^FO45,135^A0N,45,45^FDCódigo: <<CODIGO>>^FS'
   '^FO45,210^A0N,45,45^FDPeso líquido: <<PESO>> kg^FS^FO45,285^A0N,45,45^FDProdução: <<PRODUCAO>>^FS'
   '^FO45,375^BY4^BCN,180,Y,N,N^FD<<CAIXA>>^FS^XZ');
