-- The domestic market's box label: a layout of its own, the European destination's box label
-- with the domestic market's name (the domestic market printed the EU quota's label before), and
-- a lot that is never empty: a piece without a slaughter lot carries its production day as its lot,
-- in the text and in the barcode.
insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)
select 2311, 'ETIQUETA CAIXA MERCADO INTERNO', 1, 0,
       'select e.razao_social as "EMPRESA",
               coalesce(nullif(trim(cast(:LOTE as varchar)), ''''), to_char(cast(:DATA_PRODUCAO as date), ''YYYYMMDD''))
                 as "LOTE",
               :DIA as "DIA", :DATA_PRODUCAO::date as "PRODUCAO", :DATA_ABATE::date as "ABATE",
               :DATA_PRODUCAO::date + 90 as "VALIDADE"
          from varno_fis.empresa e
         where e.codigo_empresa = coalesce(varno.pkg_varno__get_empresa(), 1)'
 where not exists (select 1 from varno_ven.layout_exp where id_layout_exp = 2311);
insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
select r.id_layout_exp_registro + 22100, 2311, r.ordem, r.fixo
  from varno_ven.layout_exp_registro r
 where r.id_layout_exp = 1
   and not exists (select 1 from varno_ven.layout_exp_registro where id_layout_exp = 2311);
insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome)
select c.id_layout_exp_campo + 221000, c.id_layout_exp_registro + 22100, c.ordem, c.tipo, c.formato, c.tamanho,
       case when c.nome = 'mercado' then '^FO30,450^A0N,24,24^FDMercado: Mercado Interno^FS' else c.conteudo end,
       c.nome
  from varno_ven.layout_exp_campo c
  join varno_ven.layout_exp_registro r on r.id_layout_exp_registro = c.id_layout_exp_registro
 where r.id_layout_exp = 1
   and not exists (select 1 from varno_ven.layout_exp_campo where id_layout_exp_campo = c.id_layout_exp_campo + 221000);
update varno_pec.destino_abate set layout_etiqueta = 2311 where id_destino_abate = 2 and layout_etiqueta = 1;
