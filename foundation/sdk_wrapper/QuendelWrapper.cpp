/*
 * Supplies the single entity that QuendelWrapper's static calls share.
 */
#include "foundation/sdk_wrapper/QuendelWrapper.h"

#include "foundation/sdk_wrapper/QuendelWrapperEntity.h"

IQuendelWrapperEntity& QuendelWrapper::Entity() {
    static QuendelWrapperEntity entity;
    return entity;
}
