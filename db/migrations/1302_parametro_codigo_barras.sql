-- Where the fields of a box label lie: one layout per label length (CAMPO_CHAVE, in
-- characters), its items naming a field (COLUNA_RELACIONADA: 'NUMERO_CAIXA', 'CODIGO_FABRICA',
-- ...), its first character (POSICAO, from 1) and its length (QTD_DIGITOS).
create table if not exists varno_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras integer primary key,
  campo_chave                integer not null
);
alter table varno_pcp.parametro_codigo_barras
  add column if not exists descricao varchar(100);
create index if not exists parametro_codigo_barras_chave on varno_pcp.parametro_codigo_barras (campo_chave);

create table if not exists varno_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras integer primary key,
  id_parametro_codigo_barras      integer not null references varno_pcp.parametro_codigo_barras
);
alter table varno_pcp.item_parametro_codigo_barras
  add column if not exists coluna_relacionada varchar(40),
  add column if not exists posicao integer,
  add column if not exists qtd_digitos integer;
create index if not exists item_parametro_codigo_barras_parametro
  on varno_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);
