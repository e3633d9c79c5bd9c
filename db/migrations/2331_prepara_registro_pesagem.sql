-- A session plans the statements of a weighing's registration (those of the routine, its
-- triggers and the checks of its references) the first time it runs them, and the registration
-- holds its order's lock from the weighing's insert on: a session's first registration planned
-- them under that lock, so a burst of new stations queued behind each other's planning. This
-- routine, run when a session starts, registers a piece of an order and a unit of its own (keyed by
-- the session, so no other session waits for them) and undoes it all: the plans stay with the
-- session, nothing else does. It never fails: what it could not plan is planned on first use.
create or replace function varno_pec.pkg_pesagem_desossa__prepara_registro() returns boolean
language plpgsql as $$
declare
  v_chave integer := -pg_backend_pid();
begin
  begin
    insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa)
    select v_chave, e.codigo_empresa from varno_fis.empresa e order by e.codigo_empresa limit 1;
    insert into varno_pcp.lote_entrada (id_lote_entrada, cancelado, expedido) values (v_chave, 0, 0);
    perform varno_pec.pkg_pesagem_desossa__registra_pesagem(
      p_id_pesagem_desossa => v_chave, p_id_ordem_producao => v_chave, p_sequencial_produto => null,
      p_peso => 0, p_id_qualidade_carcaca => null, p_id_tipificacao_gado => null, p_id_especie_gado => null,
      p_id_parametro_lote => null, p_dia_anterior => 0, p_id_local_producao => null, p_forma_entrada => 'M',
      p_id_lote_entrada => v_chave, p_id_endereco_almoxarifado => null, p_id_registro_abate => null,
      p_etiqueta_rastreabilidade => null, p_banda => null, p_tara_gancheira => null, p_tara_carretilha => null,
      p_tara_gancheira_produto => null, p_tara_carretilha_produto => null, p_tara_balancim => null,
      p_nome_terminal => null, p_id_recipiente_industrial => null, p_peso_recipiente => null, p_qtde_vara => null,
      p_tara_total_vara => null, p_atualiza_tara_gancheira => 0, p_produto_composto => 0,
      p_id_lote_entrada_composto => null, p_especie_movimento_composicao => null, p_peso_composicao => null,
      p_tipo_movimento_composicao => null, p_numero_caixa_composicao => null, p_id_parametro_lote_composicao => null,
      p_quantidade_composicao => null, p_id_linha_producao_composicao => null,
      p_codigo_almoxarifado_composicao => null, p_insere_quarteio => 0, p_numero_caixa => null,
      p_tipo_movimento => null, p_especie_movimento => null, p_data_validade => null, p_tara_total => null,
      p_tara_embalagem => null, p_tara_caixa => null, p_codigo_sif => null, p_codigo_almoxarifado => null,
      p_id_linha_producao => null, p_id_carcaca_pesagem => null, p_tara_quarteio => null, p_tipo_peca => null,
      p_id_tabela_pcp => null, p_consome_lote_entrada => 1);
    raise exception using errcode = 'DS900';
  exception
    when sqlstate 'DS900' then
      return true;
    when others then
      return false;
  end;
end;
$$;
