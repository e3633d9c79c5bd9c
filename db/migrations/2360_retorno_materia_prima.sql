-- Raw material that comes back from deboning: each return weighing against the consumed box it
-- came from becomes a new lot entry with a box number of its own.

create sequence varno_pec.sq_entrada_desossa_retorno;
create table varno_pec.entrada_desossa_retorno (
  id_entrada_desossa_retorno integer primary key default nextval('varno_pec.sq_entrada_desossa_retorno'),
  id_ordem_producao          integer not null references varno_pcp.ordem_producao,
  id_lote_entrada_lido       integer not null,
  peso_retorno               numeric(14,3) not null check (peso_retorno > 0),
  qtde_pecas_retorno         integer not null default 1,
  id_lote_entrada_retorno    integer not null unique,
  id_item_recepcao_produto   integer
);
create index entrada_desossa_retorno_ordem on varno_pec.entrada_desossa_retorno (id_ordem_producao);
create index entrada_desossa_retorno_lido on varno_pec.entrada_desossa_retorno (id_lote_entrada_lido);

-- One return weighing, in one statement: the consumed box is locked, so that what all stations
-- return from it never exceeds what its consuming weighing of the order weighed; the new box
-- number must be drawn; the new lot entry takes the read box's data and the line's movement,
-- warehouse and address; the return row links both. Raises DS003 with the text the operator
-- reads when the box cannot take the return.
create function varno_pec.pkg_pesagem_desossa__registra_retorno(
  p_id_ordem_producao integer,
  p_id_lote_entrada_lido integer,
  p_peso numeric,
  p_pecas integer,
  p_tara numeric,
  p_id_linha_producao integer,
  p_nome_terminal varchar,
  out id_entrada_desossa_retorno integer,
  out id_lote_entrada integer,
  out numero_caixa varchar)
language plpgsql set lock_timeout = '5s' as $$
declare
  v_lido varno_pcp.lote_entrada%rowtype;
  v_linha varno_pcp.linha_producao%rowtype;
  v_peso_desossa numeric;
  v_retornado numeric;
  v_tabela integer;
  v_item integer;
begin
  if coalesce(p_peso, 0) <= 0 then
    raise exception '%', 'Peso Zerado(0)!' || chr(13) || 'Peso Inválido!!' using errcode = 'DS003';
  end if;
  select l.* into v_lido from varno_pcp.lote_entrada l where l.id_lote_entrada = p_id_lote_entrada_lido for update;
  select d.peso into v_peso_desossa from varno_pec.pesagem_desossa d
   where d.id_lote_entrada = p_id_lote_entrada_lido and d.id_ordem_producao = p_id_ordem_producao
   order by d.id_pesagem_desossa desc limit 1;
  if v_lido.id_lote_entrada is null or v_peso_desossa is null then
    raise exception '%', chr(13) || 'Etiqueta inválida, ou não Efetuada a Entrada na Desossa!' using errcode = 'DS003';
  end if;
  select coalesce(sum(r.peso_retorno), 0) into v_retornado from varno_pec.entrada_desossa_retorno r
   where r.id_lote_entrada_lido = p_id_lote_entrada_lido;
  if v_retornado + p_peso > v_peso_desossa then
    raise exception '%', 'Atenção! O Peso da Etiqueta Lida: ' || to_char(v_peso_desossa, 'FM9999999990.000')
                         || ' é Menor que o Peso de Retorno: ' || to_char(v_retornado + p_peso, 'FM9999999990.000')
                         || ' ! ' using errcode = 'DS003';
  end if;
  select l.* into v_linha from varno_pcp.linha_producao l where l.id_linha_producao = p_id_linha_producao;
  numero_caixa := varno_pcp.pkg_lote_entrada__gera_numero_caixa(v_linha.codigo_empresa, v_linha.id_linha_producao);
  if coalesce(trim(numero_caixa), '') = '' then
    raise exception 'Não foi possível gerar o número da caixa do retorno! Nada foi gravado.' using errcode = 'DS003';
  end if;
  select o.id_tabela_pcp into v_tabela from varno_pcp.ordem_producao o where o.id_ordem_producao = p_id_ordem_producao;
  v_item := coalesce(v_lido.id_item_recepcao_produto,
                     (select r.id_item_recepcao_produto from varno_pec.entrada_desossa_retorno r
                       where r.id_lote_entrada_retorno = p_id_lote_entrada_lido));
  id_lote_entrada := nextval('varno_pcp.sq_lote_entrada');
  insert into varno_pcp.lote_entrada (
    id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
    data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, tara_embalagem,
    tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, quarteio, desossa, origem,
    data_etiqueta, nome_terminal, id_tabela_pcp, id_item_recepcao_produto, cancelado, expedido, liberado,
    id_linha_producao)
  values (
    id_lote_entrada, numero_caixa, v_lido.data_producao, v_lido.sequencial_produto, p_peso,
    v_linha.tp_mov_entrada_retorno_des,
    (select t.especie_relacionada from varno_mat.tipo_movimentacao t
      where t.id_tipo_movimentacao = v_linha.tp_mov_entrada_retorno_des),
    v_lido.data_validade, greatest(coalesce(p_pecas, 1), 1), v_lido.tipo_embalagem, coalesce(p_tara, 0), 0, 1, 0, 0,
    0, v_lido.data_impressa, v_lido.codigo_sif, v_linha.codigo_almoxarifado_producao, v_linha.id_endereco_almoxarifado,
    1, 1, v_lido.origem, clock_timestamp()::timestamp(0), p_nome_terminal, v_tabela, v_item, 0, 0, 1,
    v_linha.id_linha_producao);
  insert into varno_pec.entrada_desossa_retorno (
    id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno,
    id_item_recepcao_produto)
  values (p_id_ordem_producao, p_id_lote_entrada_lido, p_peso, greatest(coalesce(p_pecas, 1), 1), id_lote_entrada,
          v_item)
  returning entrada_desossa_retorno.id_entrada_desossa_retorno into id_entrada_desossa_retorno;
end;
$$;

-- The reversal of a return, in one statement: only while its box is still in stock (not
-- shipped, not cancelled or used), checked by the delete itself under the row's lock, so that a
-- box another station shipped or used meanwhile is refused (DS003, the text the operator reads)
-- and nothing changes.
create function varno_pec.pkg_pesagem_desossa__estorna_retorno(p_id_entrada_desossa_retorno integer)
returns void language plpgsql set lock_timeout = '5s' as $$
declare
  v_retorno varno_pec.entrada_desossa_retorno%rowtype;
  v_lote varno_pcp.lote_entrada%rowtype;
begin
  select r.* into v_retorno from varno_pec.entrada_desossa_retorno r
   where r.id_entrada_desossa_retorno = p_id_entrada_desossa_retorno for update;
  if not found then
    raise exception 'Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !' using errcode = 'DS003';
  end if;
  select l.* into v_lote from varno_pcp.lote_entrada l where l.id_lote_entrada = v_retorno.id_lote_entrada_retorno for update;
  if coalesce(v_lote.expedido, 0) = 1 then
    raise exception 'Operação não permitida! Esta Etiqueta já foi baixada no estoque!' using errcode = 'DS003';
  end if;
  if coalesce(v_lote.cancelado, 0) = 1 then
    raise exception 'Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!'
      using errcode = 'DS003';
  end if;
  delete from varno_pec.entrada_desossa_retorno r where r.id_entrada_desossa_retorno = p_id_entrada_desossa_retorno;
  delete from varno_pcp.lote_entrada l
   where l.id_lote_entrada = v_retorno.id_lote_entrada_retorno
     and coalesce(l.expedido, 0) = 0 and coalesce(l.cancelado, 0) = 0;
end;
$$;
