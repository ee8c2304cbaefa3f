// Eats a picture away, the darkest parts of the map first, as the threshold goes from 0 to 1.
uniform sampler2D u_texture;
uniform sampler2D _DissolveMap;
uniform float _DissolveThreshold;
uniform vec4 _Color; // of the edge that is about to go; its alpha is its strength
varying vec4 v_color;
varying vec2 v_texCoord;

const float kMapPixels = 384.0;
const float kEdgeWidth = 0.08;
const float kSoftness = 0.02;

void main()
{
    // The cut starts an edge's width below the map's black, and ends at its white.
    float cut = mix(-kEdgeWidth, 1.0, _DissolveThreshold);
    // The map is mirrored across the screen: the picture's own coordinates would stretch it with the slices.
    vec2 inMap = abs(mod(gl_FragCoord.xy / kMapPixels, 2.0) - 1.0);
    float above = texture2D(_DissolveMap, inMap).r - cut;

    vec4 color = texture2D(u_texture, v_texCoord);
    float edge = 1.0 - smoothstep(kSoftness, kEdgeWidth, above);
    color.rgb = mix(color.rgb, _Color.rgb * color.a, edge * _Color.a);
    gl_FragColor = color * v_color * smoothstep(0.0, kSoftness, above);
}
